#include "Marlune1.h"

void TForm1::connectLayout() {}

void TForm1::SetupLayoutAndColours()
{
    tabber->setActivePage(QStringLiteral("Main"));
}

void TForm1::SetupSecondColours() {}

void TForm1::FormResize() {}
