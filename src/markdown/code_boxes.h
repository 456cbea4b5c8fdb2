#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <vector>

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextDocument;

namespace lumio {

struct BuiltDocument;

// The sideways-scrolling editors laid over a pane's code boxes. Each is made when its
// box comes near the visible part; a vertical wheel over it scrolls the pane instead.
class CodeBoxes final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeBoxes)

public:
    explicit CodeBoxes(QAbstractScrollArea* pane);

    // Forgets every editor (the document was rebuilt).
    void reset();
    // Places the editors for the boxes near `visible` (document coordinates); `origin` is
    // where the document's top-left corner lies in the pane's viewport.
    void update(const BuiltDocument& built, const QRectF& visible, const QPointF& origin,
                bool selectable);
    int created() const { return static_cast<int>(editors_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Editor {
        int position = 0;
        QPlainTextEdit* edit = nullptr;
    };
    QPlainTextEdit* make(const QTextDocument& doc, int position, bool selectable);

    QAbstractScrollArea* pane_;
    std::vector<Editor> editors_;
};

// The rectangle of the object character at `position` (document coordinates).
QRectF objectRect(const QTextDocument& doc, int position);

} // namespace lumio
