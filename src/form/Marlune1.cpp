#include "Marlune1.h"

#include "HintPauseStyle.h"
#include "ListFile.h"
#include "Services.h"
#include "TextForms.h"
#include "WaveList.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1(Services& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_separators(services.separators()),
      mywave(new WaveList(services, this))
{
    // The tool-tip pauses come with an application style of their own. It is installed before
    // the components exist: a new style re-polishes every widget, and Qt's style-sheet style
    // then drops the colours that start-up gave them.
    HintPauseStyle::install();
    setupUi(this);
    // The stored place, in effect until the first show centres the window.
    move(26, 66);
    loadHelpText();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_listFiles = {{
        {suppcombo, "qorv.zkj", true},
        {commcombo, "qorv.zvb", true},
        {viewfull, "qorv.zxn", true},
        {filtsource, "qorv.zte", true},
        {filtcomm, "qorv.zsb", true},
    }};
    connectEvents();
    FormCreate();
}

TForm1::~TForm1()
{
    hide();
    FormDestroy();
}

void TForm1::showErrorBox(const QString& message)
{
    m_services.showError(this, errorBoxText(message));
}

void TForm1::playSound(int index)
{
    mywave->play(index);
}

void TForm1::connectEvents()
{
    connectAddItemsPage();
    connectPageChanges();
    connectPrintPage();
    connectFilterPages();
    connectSearch();
    connectListDeletion();
    connectLayout();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
        centreOnScreen();
        FormResize();
    }
}

// The window opens in the middle of its screen, its top left kept on the screen.
void TForm1::centreOnScreen()
{
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown)
        FormResize();
}

// The window has no maximise button, but some window managers (openbox) offer maximising all
// the same, from the caption bar or by a double click on it: the window takes it back.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, [this] {
            if (windowState() & Qt::WindowMaximized)
                setWindowState(windowState() & ~Qt::WindowMaximized);
        });
    }
}

void TForm1::FormCreate()
{
    guarded([&] {
        chartseen = false;
        SetupLayoutAndColours();
        foundcount = 0;
        QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
        title->setText(QCoreApplication::applicationName());
        // The date format and the separators were read once, in the constructor.
        loadLists();
    });
    // Every later step runs even after a list failed to load, so the date box always holds
    // today's date.
    guarded([&] {
        SetupSecondColours();
        Choose->setSelectedDate(m_services.now().date());
        datebox->setText(dateText(m_services.now().date(), m_separators));
        grandsum = 0;
    });
}

// Temporary files that a killed save left go first. Every list file is tried. A file that
// exists but cannot be read is reported and never written back, so its entries are not
// replaced at shut-down; missing files (a first start) are reported once.
void TForm1::loadLists()
{
    QStringList written{QStringLiteral("Print.txt")};
    for (const ListFileBinding& binding : m_listFiles)
        written << QString::fromLatin1(binding.fileName);
    ListFile::removeLeftovers(written);

    bool missingReported = false;
    for (ListFileBinding& binding : m_listFiles) {
        const QString name = QString::fromLatin1(binding.fileName);
        const bool exists = QFileInfo::exists(name);
        try {
            binding.holder->setStore(ListFile::readLines(name));
        } catch (const PlatformError& e) {
            binding.holder->clearLines();
            binding.writeBack = !exists;
            if (exists || !missingReported)
                showErrorBox(e.message());
            missingReported = missingReported || !exists;
        }
    }
}

// Writes the five lists in their order. Each one is tried: a list that cannot be written keeps
// its former file and is reported, and the others are written all the same.
void TForm1::FormDestroy()
{
    for (const ListFileBinding& binding : m_listFiles) {
        if (binding.writeBack) {
            guarded([&] {
                ListFile::writeLines(QString::fromLatin1(binding.fileName),
                                     binding.holder->store());
            });
        }
    }
}
