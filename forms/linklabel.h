#pragma once

#include <QLabel>

// A label that acts as a link to a web page: underlined, a pointing hand
// under the mouse, clicked on a left-button click. Screen readers see it as
// a link they can press.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
