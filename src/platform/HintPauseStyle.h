#pragma once

#include <QProxyStyle>

// Shows a hint almost as soon as the pointer rests (10 ms) and hides it after 2500 ms.
class HintPauseStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Puts the application's style behind this one, once.
    static void install();
};
