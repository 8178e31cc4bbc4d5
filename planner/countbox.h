// A count of runes typed by the user, from 0 to MaxOwnedRunes: digits only; a number past the
// largest count becomes the largest, and a count typed away (an empty box) is none.
#pragma once

#include <QSpinBox>

class CountBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CountBox(QWidget *parent);

protected:
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
};
