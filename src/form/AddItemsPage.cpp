#include "Marlune1.h"

#include "ClickWatcher.h"
#include "EntryLine.h"
#include "Services.h"
#include "TextForms.h"

namespace {

// Only the small letters a to z become capitals; accented letters stay as typed.
void capitalise(QChar& key)
{
    if (key >= u'a' && key <= u'z')
        key = QChar(key.unicode() - u'a' + u'A');
}

} // namespace

void TForm1::connectAddItemsPage()
{
    connect(new ClickWatcher(Choose), &ClickWatcher::clicked, this, run(&TForm1::ChooseClick));
    connect(suppbox, &NameBox::keyPress, this,
            [this](QChar& key) { guarded([&] { suppboxKeyPress(key); }); });
    connect(commbox, &NameBox::keyPress, this,
            [this](QChar& key) { guarded([&] { commboxKeyPress(key); }); });
    connect(suppbox, &QLineEdit::textChanged, this, run(&TForm1::commboxChange));
    connect(commbox, &QLineEdit::textChanged, this, run(&TForm1::commboxChange));
    connect(suppcombo, &ListHolder::picked, this, run(&TForm1::suppcomboClick));
    connect(commcombo, &ListHolder::picked, this, run(&TForm1::commcomboClick));
    for (QWidget* box : std::initializer_list<QWidget*>{cashbox, datebox, suppbox, commbox})
        connect(new ClickWatcher(box), &ClickWatcher::released, this, run(&TForm1::cashboxMouseUp));
    connect(enterer, &QPushButton::clicked, this, run(&TForm1::entererClick));
    connect(cashbox, &CostBox::beepRequested, this, [this] { m_services.beep(); });
    connect(cashbox, &CostBox::costRefused, this,
            [this](const QString& message) { showErrorBox(message); });
}

void TForm1::ChooseClick()
{
    datebox->setText(dateText(Choose->selectedDate(), m_separators));
    playSound(SecondSound);
}

void TForm1::suppboxKeyPress(QChar& Key)
{
    capitalise(Key);
}

void TForm1::commboxKeyPress(QChar& Key)
{
    capitalise(Key);
}

// Never disables the button: names of two characters are still accepted while it is enabled.
void TForm1::commboxChange()
{
    if (suppbox->text().size() > 2 && commbox->text().size() > 2)
        enterer->setEnabled(true);
}

void TForm1::suppcomboClick()
{
    playSound(SecondSound);
    suppbox->setText(suppcombo->line(suppcombo->selectedIndex()));
    suppcombo->setSelectedIndex(-1);
}

void TForm1::commcomboClick()
{
    commbox->setText(commcombo->line(commcombo->selectedIndex()));
    commcombo->setSelectedIndex(-1);
    playSound(SecondSound);
}

void TForm1::cashboxMouseUp()
{
    suppcombo->setSorted(false);
    suppcombo->setSorted(true);
}

void TForm1::entererClick()
{
    // A name is added when it is not there yet in exactly this form, capitals counting.
    const auto addSuggestion = [](const QString& name, ListHolder* suggestions) {
        if (!name.isEmpty() && !suggestions->contains(name))
            suggestions->addLine(name);
    };
    const auto AddItemSuggestion = [&] { addSuggestion(suppbox->text(), suppcombo); };
    const auto AddLocationSuggestion = [&] { addSuggestion(commbox->text(), commcombo); };

    AddItemSuggestion();
    AddLocationSuggestion();
    playSound(SecondSound);

    // A click takes no focus from the cost box, so it may still have an unfilled place; such a
    // cost is refused as when the box is left.
    if (!cashbox->isComplete()) {
        cashbox->refuse();
        return;
    }
    const QString cost = cashbox->text();
    if (cost <= QStringLiteral("0000.00"))
        return;
    const QString item = suppbox->text();
    const QString location = commbox->text();
    if (item.size() < 2 || location.size() < 2)
        return;

    const QString date = datebox->text();
    viewfull->addLine(EntryLine::full(cost, date, item, location));
    filtsource->addLine(EntryLine::item(cost, date, item));
    filtcomm->addLine(EntryLine::location(cost, date, location));
    suppbox->setText(QString());
    commbox->setText(QString());
    enterer->setEnabled(false);
}
