/*
 * Answers the two tooltip timing hints itself and passes every other hint on to the style it
 * wraps.
 */
#include "HintPauseStyle.h"

#include <QApplication>
#include <QStyleFactory>

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return 10;
    case SH_ToolTip_FallAsleepDelay:
        return 2500;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void HintPauseStyle::install()
{
    if (qobject_cast<HintPauseStyle*>(QApplication::style()))
        return;
    // A new base is created by name, since setStyle deletes the style it replaces.
    QApplication::setStyle(
        new HintPauseStyle(QStyleFactory::create(QApplication::style()->name())));
}
