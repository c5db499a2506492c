/*
 * Times the form with three lists of 100,000 entries each, as one run of start-up, tab click, item
 * filter and shut-down. One timer is restarted before each step, so a limit covers only its own
 * step, and TimeBudgetScale stretches the limits. Totals, line counts and the saved bytes are
 * checked too, so a fast but wrong result fails.
 */
#include "FormFixture.h"

#include "ListHolder.h"
#include "ListInput.h"
#include "Memo.h"
#include "Notebook.h"
#include "TimeBudget.h"

#include <QElapsedTimer>
#include <QTabBar>

namespace {

// Years of entries: every step that touches a whole list stays close to linear.
class Scale : public FormFixture
{
protected:
    static constexpr int Lines = 100000;

    static QByteArray listOf(const char* text)
    {
        QByteArray bytes;
        for (int i = 0; i < Lines; ++i)
            bytes += "0001.25 05/03/2014  " + QByteArray(text) + (i % 2 ? "A" : "B") + "\r\n";
        return bytes;
    }
};

TEST_F(Scale, HundredThousandEntriesLoadSumFilterAndSaveInSeconds)
{
    dir.write("qorv.zkj", "BED\r\n");
    dir.write("qorv.zvb", "HALL\r\n");
    dir.write("qorv.zxn", listOf("BED  HALL"));
    dir.write("qorv.zte", listOf("BED"));
    dir.write("qorv.zsb", listOf("HALL"));

    QElapsedTimer timer;
    timer.start();
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_LT(timer.elapsed(), 10000 * TimeBudgetScale) << "start-up and the first total";
    // 100,000 entries of 1.25 make 125,000.00.
    EXPECT_EQ(find<QLabel>("grand")->text(), QStringLiteral("125,000.00"));

    timer.restart();
    QTabBar* bar = find<Notebook>("tabber")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    EXPECT_LT(timer.elapsed(), 10000 * TimeBudgetScale) << "a tab click sums the full list again";

    timer.restart();
    ASSERT_TRUE(ListInput::pickLine(find<ListHolder>("filtsource"), 0));
    EXPECT_LT(timer.elapsed(), 15000 * TimeBudgetScale)
        << "an item filter over the whole item list";
    EXPECT_EQ(find<Memo>("secret2")->lineCount(), Lines / 2);

    timer.restart();
    stop();
    EXPECT_LT(timer.elapsed(), 10000 * TimeBudgetScale) << "shut-down writes the five lists";
    EXPECT_EQ(dir.read("qorv.zxn"), listOf("BED  HALL"));
}

} // namespace
