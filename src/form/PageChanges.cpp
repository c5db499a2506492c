#include "Marlune1.h"

#include "WaveList.h"

void TForm1::connectPageChanges()
{
    connect(tabber, &Notebook::pageChanging, this, [this](int newTab, bool& allowChange) {
        guarded([&] { tabberChange(newTab, allowChange); });
    });
}

void TForm1::FormShow() {}

void TForm1::tabberChange(int, bool&)
{
    playSound(FirstSound);
}
