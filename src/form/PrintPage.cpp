#include "Marlune1.h"

#include "ListFile.h"
#include "Services.h"
#include "TextForms.h"

#include <QFileInfo>
#include <utility>

void TForm1::connectPrintPage()
{
    // A view's handler runs when its button becomes checked, by the user or from code;
    // unchecking runs nothing.
    const std::pair<QRadioButton*, void (TForm1::*)()> views[] = {
        {R1, &TForm1::R1Click}, {R2, &TForm1::R2Click}, {R3, &TForm1::R3Click},
        {R4, &TForm1::R4Click}, {R5, &TForm1::R5Click}, {R6, &TForm1::R6Click},
    };
    for (const auto& [button, click] : views) {
        // An init-capture: clang 14 cannot capture a structured binding by name.
        connect(button, &QRadioButton::toggled, this, [this, handler = click](bool checked) {
            if (checked)
                run(handler)();
        });
    }
    connect(modify, &QPushButton::clicked, this, run(&TForm1::modifyClick));
    connect(printme, &QPushButton::clicked, this, run(&TForm1::printmeClick));
    connect(chrtprn, &QPushButton::clicked, this, run(&TForm1::chrtprnClick));
    connect(display, &Memo::keyPress, this,
            [this](QChar& key) { guarded([&] { displayKeyPress(key); }); });
}

void TForm1::showInDisplay(QRadioButton* view, const LineStore& source)
{
    playSound(SecondSound);
    display->clearLines();
    display->setStore(source);
    printme->setText(QStringLiteral("Print ") + view->text());
    disp->setText(view->text() + QLatin1Char(' ') + QString::number(display->lineCount()) +
                  QStringLiteral(" Items"));
}

void TForm1::R1Click()
{
    showInDisplay(R1, viewfull->store());
    display->setReadOnly(false);
    modify->setEnabled(true);
    chrtprn->setEnabled(false);
}

void TForm1::R2Click()
{
    showInDisplay(R2, filtsource->store());
    display->setReadOnly(false);
    modify->setEnabled(true);
    chrtprn->setEnabled(false);
}

void TForm1::R3Click()
{
    showInDisplay(R3, filtcomm->store());
    display->setReadOnly(false);
    modify->setEnabled(true);
    chrtprn->setEnabled(false);
}

void TForm1::R4Click()
{
    modify->setEnabled(false);
    showInDisplay(R4, secret2->lineStore());
    chrtprn->setEnabled(true);
}

void TForm1::R5Click()
{
    modify->setEnabled(false);
    showInDisplay(R5, secret->lineStore());
    chrtprn->setEnabled(true);
    display->appendLine(commresult->text());
}

void TForm1::R6Click()
{
    modify->setEnabled(false);
    showInDisplay(R6, fixer->lineStore());
    chrtprn->setEnabled(false);
    // The hits shown are consumed: the next view of them shows only later ones.
    fixer->clearLines();
}

void TForm1::uncheckSearchResultsView()
{
    if (!R6->isChecked())
        return;
    // An auto-exclusive button cannot be unchecked while it is the checked one of its group.
    R6->setAutoExclusive(false);
    R6->setChecked(false);
    R6->setAutoExclusive(true);
    display->clearLines();
}

void TForm1::modifyClick()
{
    playSound(FirstSound);
    if (R1->isChecked())
        viewfull->setStore(display->lineStore());
    if (R2->isChecked())
        filtsource->setStore(display->lineStore());
    if (R3->isChecked())
        filtcomm->setStore(display->lineStore());
}

void TForm1::printmeClick()
{
    playSound(FirstSound);
    if (R1->isChecked()) {
        display->appendLine(QStringLiteral("GRAND TOTAL  ") + grand->text() +
                            QStringLiteral("  AT  ") +
                            dateText(m_services.now().date(), m_separators));
    }
    // No view stays chosen, so Save Changes finds no list to replace until one is chosen again.
    hider->setChecked(true);
    const QString fileName = QStringLiteral("Print.txt");
    display->saveToFile(fileName, ListFile::Durability::Unsynced);
    m_services.openTextEditor(QFileInfo(fileName).absoluteFilePath());
}

void TForm1::displayKeyPress(QChar& Key)
{
    if (Key >= u'a' && Key <= u'z')
        Key = QChar(Key.unicode() - u'a' + u'A');
}

void TForm1::chrtprnClick()
{
    if (secret2->lineCount() == 0 && secret->lineCount() == 0)
        return;
    playSound(FirstSound);
    if (!chartseen)
        return;
    m_services.previewChart(this, Chart1);
}
