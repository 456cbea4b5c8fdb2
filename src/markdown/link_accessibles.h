#pragma once

#include <QObject>
#include <vector>

class QAccessibleInterface;

namespace lumio {

class MarkdownView;

// The links of one view's text as screen readers see them: one Link interface per link,
// registered with Qt's accessibility and hung on a plain object of its own, so that Qt's
// cache frees the interface when that object goes. The objects live while the document
// does: a new document deletes them, so ids read before it are no longer found. Owned by
// the view; made on first use, by its accessible interface.
class LinkAccessibles final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkAccessibles)

public:
    explicit LinkAccessibles(MarkdownView* view);

    int count() const;
    // The interface of link `index` of the view's shownLinks(), made on first use and the
    // same one after; nullptr out of range.
    QAccessibleInterface* link(int index);
    // The index of `link` among these, or -1 when it is not one of them.
    int indexOf(const QAccessibleInterface* link) const;
    // The link shown at `globalPos`, or nullptr.
    QAccessibleInterface* linkAt(const QPoint& globalPos);

private:
    void forget();

    MarkdownView* view_;
    std::vector<QObject*> holders_; // one per link, null until asked for; children of this
};

} // namespace lumio
