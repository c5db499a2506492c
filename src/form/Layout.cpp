#include "Marlune1.h"

#include "Services.h"
#include "ThemeColour.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QTableView>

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

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

// A box's colour is the background behind its text: the edit field of a list box or an entry
// box, the page of a memo.
void setBoxColour(QWidget* box, const QColor& colour)
{
    setColour(box, QPalette::Base, colour);
    // Polished under a style sheet, the page holds a palette of its own.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        setColour(area->viewport(), QPalette::Base, colour);
}

QColor boxColour(const QWidget* box)
{
    return box->palette().color(QPalette::Base);
}

// A radio button's colour fills its whole area behind the circle and the caption.
void setButtonColour(QRadioButton* button, const QColor& colour)
{
    setColour(button, button->backgroundRole(), colour);
    button->setAutoFillBackground(true);
}

QColor buttonColour(const QRadioButton* button)
{
    return button->palette().color(button->backgroundRole());
}

// The month's days, their names and the week numbers lie on the calendar table's background.
void setMonthBackColour(QCalendarWidget* calendar, const QColor& colour)
{
    QWidget* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days)
        days = calendar;
    setColour(days, QPalette::Base, colour);
    setColour(days, QPalette::AlternateBase, colour);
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
    // Qt's style-sheet style replaces a palette set from code when it first polishes the
    // widget, so every component is polished before it is coloured.
    ensurePolished();
    const int centre = frameGeometry().width() / 2;
    setLeft(title, centredLeft(centre, title));
    kt->move(392, 88);
    Image1->move(408, 96);
    // The form's place on the screen, before the first show centres it.
    setLeft(helper, pos().x() + 74);
    setLeft(grand, centredLeft(centre, grand));
    helper->setBackgroundColor(ThemeColour);
    for (GradientShape* shape :
         {topshp, jvShape1, jvShape2, jvShape3, jvShape4, jvShape6, jvShape5})
        shape->setBrushColor(ThemeColour);
    for (ColourButton* button : {enterer, searcher, modify, printme})
        button->setColor(ThemeColour);
    for (QWidget* box : std::initializer_list<QWidget*>{viewfull, secret, suppcombo, commcombo,
                                                        filtsource, filtcomm})
        setBoxColour(box, ThemeColour);
    setBoxColour(secret2, boxColour(secret));
    setBoxColour(display, boxColour(secret));
}

void TForm1::SetupSecondColours()
{
    Chart1->setColor(ThemeColour);
    Chart1->setBackColor(ThemeColour);
    Chart1->setLeftWallColor(ThemeColour);
    Shape1->setBrushColor(ThemeColour);
    for (QRadioButton* button : {R1, R2, R3, R4, R5})
        setButtonColour(button, ThemeColour);
    setButtonColour(R6, buttonColour(R5));
    kt2->setColor(ThemeColour);
    k5->setColor(ThemeColour);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{cashbox, datebox, suppbox, commbox})
        setBoxColour(box, ThemeColour);
    setMonthBackColour(Choose, ThemeColour);
    chrtprn->setColor(ThemeColour);
    for (OutlinedLabel* label : {title, chrtlabel, cash, showdate, shower})
        label->setFontColor(ThemeColour);
    grand->setFontColor(ThemeColour);
}

// Centres the Main page's controls, the help box and the chart heading on the form's outer
// width, frame included; the chart's amount label stands under its name label.
void TForm1::FormResize()
{
    const int centre = frameGeometry().width() / 2;
    setLeft(kt, centredLeft(centre, kt, 10));
    setLeft(Image1, centredLeft(centre, Image1, 10));
    setLeft(title, centredLeft(centre, title));
    setLeft(grand, centredLeft(centre, grand));
    setLeft(Linkme, centredLeft(centre, Linkme));
    setLeft(helper, centredLeft(centre, helper, 8));
    setLeft(chrtlabel, centredLeft(centre, chrtlabel));
    setLeft(inform, things->x());
}
