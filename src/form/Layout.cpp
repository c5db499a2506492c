#include "Marlune1.h"

#include "Services.h"
#include "ThemeColour.h"

#include <QFile>

namespace {

// Moves a control to left edge `left`, keeping its top edge and size.
void setLeft(QWidget* control, int left)
{
    control->move(left, control->y());
}

// The left edge that centres a control on a line `centre`, shifted `shift` pixels to the left.
int centredLeft(int centre, const QWidget* control, int shift = 0)
{
    return centre - control->width() / 2 - shift;
}

} // namespace

void TForm1::connectLayout()
{
    connect(Linkme, &LinkLabel::clicked, this,
            [this](const QUrl& url) { guarded([&] { m_services.openUrl(url); }); });
}

// The help text is part of the stored layout, one line of the resource per line of the box.
void TForm1::loadHelpText()
{
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    helper->setLines(text.split(u'\n'));
}

void TForm1::SetupLayoutAndColours()
{
    tabber->setActivePage(QStringLiteral("Main"));
    const int centre = frameGeometry().width() / 2;
    setLeft(title, centredLeft(centre, title));
    kt->move(392, 88);
    Image1->move(408, 96);
    // The form's place on the screen, before the first show centres it.
    setLeft(helper, pos().x() + 74);
    helper->setBackgroundColor(ThemeColour);
    topshp->setBrushColor(ThemeColour);
    jvShape6->setBrushColor(ThemeColour);
}

void TForm1::SetupSecondColours()
{
    title->setFontColor(ThemeColour);
}

// Centres the Main page's controls and the help box on the form's outer width, frame included.
void TForm1::FormResize()
{
    const int centre = frameGeometry().width() / 2;
    setLeft(kt, centredLeft(centre, kt, 10));
    setLeft(Image1, centredLeft(centre, Image1, 10));
    setLeft(title, centredLeft(centre, title));
    setLeft(Linkme, centredLeft(centre, Linkme));
    setLeft(helper, centredLeft(centre, helper, 8));
}
