/*
 * Adds five checkable editing aids to a menu, each backed by a boolean user option. Every action
 * starts from the stored value, and toggling one writes the option and asks each document of the
 * frame to reapply its editing aids, so the change shows in all windows at once.
 */
#include "shell/editingoptions.h"

#include "core/commands.h"
#include "document/documentwindow.h"
#include "settings/useroptions.h"
#include "shell/mainframe.h"

#include <QCoreApplication>
#include <QMenu>

namespace EditingOptions
{

void addTo(MainFrame &frame, QMenu *menu)
{
    // Captions and hints are kept untranslated under the EditingOptions context and translated
    // when each action is made, so both places must use that same context.
    const struct {
        const char *name;
        const char *caption;
        const char *hint;
        const UserOptions::BoolOption &option;
    } items[] = {
        {Cmd::ShowLineNumbers, QT_TRANSLATE_NOOP("EditingOptions", "Line numbers"),
         QT_TRANSLATE_NOOP("EditingOptions", "Show line numbers beside the text"), UserOptions::LineNumbers},
        {Cmd::ShowFoldMargin, QT_TRANSLATE_NOOP("EditingOptions", "Fold margin"),
         QT_TRANSLATE_NOOP("EditingOptions", "Show the margin that folds elements and comments"),
         UserOptions::FoldMargin},
        {Cmd::ShowBlanks, QT_TRANSLATE_NOOP("EditingOptions", "Show blanks and line ends"),
         QT_TRANSLATE_NOOP("EditingOptions", "Show tabs, spaces and line ends as marks"), UserOptions::ShowBlanks},
        {Cmd::MarkMatchingTags, QT_TRANSLATE_NOOP("EditingOptions", "Mark matching tags"),
         QT_TRANSLATE_NOOP("EditingOptions", "Mark the tag at the caret and its partner"),
         UserOptions::MarkMatchingTags},
        {Cmd::AutoCloseTags, QT_TRANSLATE_NOOP("EditingOptions", "Auto-close tags"),
         QT_TRANSLATE_NOOP("EditingOptions", "Insert the end tag when a start tag is typed"),
         UserOptions::AutoCloseTags},
    };
    for (const auto &item : items) {
        QAction *a = makeAction(&frame, item.name, QCoreApplication::translate("EditingOptions", item.caption),
                                QKeySequence(), QCoreApplication::translate("EditingOptions", item.hint));
        a->setCheckable(true);
        // The checked state is set before the toggled connection exists, so the initial value is
        // neither written back nor reapplied to the documents.
        a->setChecked(UserOptions::read(item.option));
        // A copy, because items lives only during this call while the lambda lasts as long as the
        // connection; the connection's context is the frame, so it ends with the frame and the
        // captured reference stays valid.
        const UserOptions::BoolOption option = item.option;
        QObject::connect(a, &QAction::toggled, &frame, [&frame, option](bool on) {
            UserOptions::write(option, on);
            for (DocumentWindow *doc : frame.documentsByFocus())
                doc->applyEditingAids();
        });
        menu->addAction(a);
    }
}

} // namespace EditingOptions
