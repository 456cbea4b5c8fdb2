#pragma once

#include "home/file_labels.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace lumio {

struct Services;

// The home screen's data and operations: the home text, its links, the library-wide
// search with its dialog and the floating result panel. The view draws it on `changed()`.
class MainAppState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainAppState)

public:
    enum class TextState { Pending, Failed, Ready };

    static QString homeTextPath() { return QStringLiteral("assets/md/main.md"); }
    static QString noContentText() { return QStringLiteral("No content"); }
    static QString noHitsNotice() { return QStringLiteral("❌❌❌"); }
    static constexpr int kNoHitsNoticeMs = 3000;
    static constexpr QPointF kNewPanelOffset{10, 10};

    explicit MainAppState(Services& services, QObject* parent = nullptr);

    // Reads the home text; until it has been read the text is pending.
    void loadMarkdown();
    TextState textState() const { return textState_; }
    // The text to render once it has been read ("No content" for an empty text).
    const QString& homeText() const { return homeText_; }

    // A tapped link of the home text: "subject…" opens that route after the loading
    // transition, anything else goes to the system's opener, no target does nothing.
    void handleMarkdownLink(const std::optional<QString>& target);

    const QString& searchField() const { return searchField_; }
    void setSearchField(const QString& text);
    // Pushes the search dialog the view built; it closes when its field loses focus.
    void openSearchDialog(QObject* dialog);
    bool isSearchDialogOpen() const;
    void searchFocusChanged(bool hasFocus);
    // Closes the search dialog when it is the topmost entry; nothing else is ever closed.
    void closeSearchDialog();
    // Enter in the field: the dialog closes, then the search runs.
    void submitSearch();
    // One search over the subject texts with the current field text.
    void search();
    void showResultsDialog(const QStringList& labels);

    bool panelVisible() const { return panelVisible_; }
    QPointF panelOffset() const { return panelOffset_; }
    const QStringList& resultLabels() const { return resultLabels_; }
    // A pointer movement of `delta` while pressed on the panel; the offset is measured
    // from the right and bottom edges, so the panel follows the pointer.
    void dragPanel(const QPointF& delta);
    void closePanel();

signals:
    void changed();

private:
    Services& services_;
    TextState textState_ = TextState::Pending;
    QString homeText_;
    QString searchField_;
    QPointer<QObject> searchDialog_;
    FileLabels fileLabels_ = subjectFileLabels();
    bool panelVisible_ = false;
    QPointF panelOffset_{0, 0};
    QStringList resultLabels_;
};

} // namespace lumio
