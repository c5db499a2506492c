#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

// An underlined web-link caption that turns highlightColor while the pointer is over it and
// reports a left click with its address. Its width follows its caption.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QUrl url READ url WRITE setUrl)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    bool isHighlighted() const { return m_highlighted; }

public slots:
    // Hides QLabel::setText so that the width follows every new caption.
    void setText(const QString& text);

signals:
    void clicked(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitWidth();

    QUrl m_url;
    QColor m_highlightColor = Qt::white;
    bool m_highlighted = false;
    bool m_pressed = false;
};
