#include "first_frame_check.h"

#include "markdown/markdown_view.h"
#include "reader/reader_pane.h"
#include "subject/subject_screen.h"

#include <QEvent>
#include <QTextDocument>

namespace lumio::bench {

FirstFrameCheck::FirstFrameCheck(SubjectScreen& screen) {
    panes_.push_back(Pane{screen.leftPane()->view(), QStringLiteral("left"), false, {}});
    panes_.push_back(Pane{screen.rightPane()->view(), QStringLiteral("right"), false, {}});
    for (const Pane& pane : panes_)
        pane.view->viewport()->installEventFilter(this);
}

bool FirstFrameCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (Pane& pane : panes_) {
            if (pane.view->viewport() != watched || pane.painted)
                continue;
            pane.painted = true;
            pane.fault = faultOf(*pane.view);
        }
    }
    return QObject::eventFilter(watched, event);
}

QString FirstFrameCheck::faultOf(const MarkdownView& view) {
    const QTextDocument* document = view.document();
    if (!document || document->isEmpty())
        return QStringLiteral("an empty document");
    const QMargins insets = view.insets();
    const double width = view.viewport()->width() - insets.left() - insets.right();
    if (qAbs(document->textWidth() - width) > 0.5)
        return QStringLiteral("a document laid out %1 px wide in a view %2 px wide")
            .arg(document->textWidth())
            .arg(width);
    if (document->size().height() <= 0)
        return QStringLiteral("a document with no height");
    return {};
}

QString FirstFrameCheck::verdict() const {
    QStringList faults;
    for (const Pane& pane : panes_) {
        if (!pane.painted)
            faults << pane.name + QStringLiteral(" pane not painted in the first frame");
        else if (!pane.fault.isEmpty())
            faults << pane.name + QStringLiteral(" pane painted with ") + pane.fault;
    }
    return faults.join(QStringLiteral("; "));
}

} // namespace lumio::bench
