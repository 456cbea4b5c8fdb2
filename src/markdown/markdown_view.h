#pragma once

#include "markdown/document_builder.h"
#include "markdown/link_focus.h"
#include "markdown/style_sheet.h"
#include "markdown/table_grid.h"
#include "platform/scheduler.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;

namespace lumio {

class AssetReader;
class Clipboard;
class CodeBoxes;
class PreparedDocument;

// A read-only pane that shows one rendered Markdown text: it builds the document from the
// text and sheet, lays it out at its width, scrolls itself and adds what a document cannot
// draw (list markers, task boxes, sideways-scrolling code boxes, block-bounded selection).
class MarkdownView final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MarkdownView)

public:
    // The resize settle timer runs on `scheduler`; Copy writes to `clipboard`.
    MarkdownView(Scheduler& scheduler, Clipboard& clipboard, QWidget* parent = nullptr);
    ~MarkdownView() override;

    // Rebuilds the document only when text or sheet differ by value from what it shows.
    void setMarkdown(const QString& renderedText, const StyleSheet& sheet);
    // Space around the content, scrolled with it. Only a width change re-lays out the text.
    void setInsets(const QMargins& insets);
    QMargins insets() const;
    // Subject panes: true; home and test panes: false.
    void setSelectable(bool selectable);
    bool isSelectable() const;
    // Images come only from here; nullptr shows their alt text.
    void setAssetReader(AssetReader* assets);
    // A document made ahead for the next build: taken instead of building one when it
    // holds that text and sheet at the width the view lays out at, dropped otherwise.
    void offerPrepared(std::unique_ptr<PreparedDocument> prepared);

    // The view scrolls itself: screens move (or animate) verticalScrollBar().
    int relayoutCount() const;
    int rebuildCount() const;
    // How many of those builds took a document made ahead (offerPrepared).
    int preparedCount() const { return preparedTaken_; }
    const QTextDocument* document() const;
    QString selectedText() const;
    // Height of the whole content including the insets.
    int contentHeight() const;

    // Tab and Shift+Tab walk the links while the view has focus; Enter (or Space) runs the
    // focused one as a tap would. nullptr while no link has the keyboard.
    const DocumentLink* focusedLink() const;
    // Where the focused link stands in the viewport (all its lines); empty without one.
    QRect focusedLinkRect() const;
    void activateFocusedLink();
    // The index of the focused link in shownLinks(), or -1.
    int focusedLinkIndex() const;

    // Every link of the shown text in reading order, found on first use; a new document
    // replaces them (documentReplaced()).
    const std::vector<DocumentLink>& shownLinks();
    // Where shownLinks()[index] stands in the viewport now (all its lines); empty for an
    // index out of range.
    QRect linkRect(int index);
    // Where the character at document `position` stands in the viewport now (an empty
    // rectangle when it is laid out nowhere), and the position nearest a viewport point.
    QRect characterRect(int position) const;
    int positionNear(const QPoint& viewportPos) const { return positionAt(viewportPos); }
    // Runs shownLinks()[index] as a tap on it does.
    void activateLink(int index);

signals:
    // A tap (press and release without a drag) on a link, or on an image inside a link.
    void linkActivated(const QString& encodedTarget);
    // The view shows a newly built document: links and places read before are gone.
    void documentReplaced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Texts longer than this re-wrap only when a resize of the view has rested for
    // kResizeSettleMs.
    static constexpr int kSettleCharacters = 20000;
    static constexpr int kResizeSettleMs = 120;
    void rebuild();
    // Lays the text out at the width it keeps once the vertical bar has shown or hidden.
    void relayout();
    void layOutAt(double width);
    // The text width beside the vertical bar, or over the viewport's whole width.
    double layoutWidth(bool besideBar) const;
    int barExtent() const; // the width the vertical bar takes from the viewport
    bool fitsWithoutBar() const;
    void startSettling();
    void stopSettling();
    void updateScrollRange();
    QPointF documentOrigin() const; // where the document's top-left lies in the viewport
    QPointF toDocument(const QPoint& viewportPos) const;
    int positionAt(const QPoint& viewportPos) const;
    QString anchorAt(const QPoint& viewportPos) const;
    void setSelection(int anchor, int position);
    void selectUnitAt(int pos);
    void copySelection() const;
    void placeCodeBoxes();
    // Keyboard focus on links (markdown_view_links.cpp).
    LinkFocus& links();
    void clearLinkFocus();
    void linkFocusMoved();
    void scrollToFocusedLink();
    void paintLinkFocus(QPainter& painter) const;
    bool activatesLink(const QKeyEvent& event) const;

    QString text_;
    StyleSheet sheet_;
    bool hasText_ = false;
    BuiltDocument built_;
    QMargins insets_{16, 16, 16, 16};
    bool selectable_ = false;
    AssetReader* assets_ = nullptr;
    int relayouts_ = 0;
    std::vector<TableGrid> tableGrids_; // of the layout numbered `tableGridsLayout_`
    int tableGridsLayout_ = -1;
    int rebuilds_ = 0;
    int preparedTaken_ = 0;
    double laidOutWidth_ = -1;
    int anchor_ = -1;
    int position_ = -1;
    bool pressed_ = false;
    bool dragged_ = false;
    bool selecting_ = false;
    QPoint pressPos_;
    QString pressHref_;
    CodeBoxes* codeBoxes_ = nullptr;
    Scheduler& scheduler_;
    Clipboard& clipboard_;
    TimerHandle settle_ = 0; // 0 while no resize is settling
    std::unique_ptr<PreparedDocument> prepared_;
    LinkFocus linkFocus_;
    bool linksFound_ = false; // linkFocus_ holds the links of the current build
};

} // namespace lumio
