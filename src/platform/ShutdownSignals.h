#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT, and the desktop session's end, into a normal quit of the
// event loop. One that comes while a modal box is open closes the box: nobody is there to
// answer it.
class ShutdownSignals : public QObject
{
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

    // A quit came before the event loop ran (say, while a start-up message box was open).
    bool requested() const { return m_requested; }

signals:
    // A quit closed an open modal box; from now on no box may wait for an answer.
    void closedModalBox();

private:
    void requestQuit();

    bool m_requested = false;
    QSocketNotifier* m_notifier = nullptr;
};
