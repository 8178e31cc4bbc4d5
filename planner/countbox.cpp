#include "planner/countbox.h"

#include "planner/modPlanner.h"
#include "planner/modState.h"

CountBox::CountBox(QWidget *parent) : QSpinBox(parent) { setRange(0, MaxOwnedRunes); }

int CountBox::valueFromText(const QString &text) const
{
    return text.isEmpty() ? 0 : QSpinBox::valueFromText(text);
}

QValidator::State CountBox::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
    // The digits 0 to 9 only: no letters, no signs, no blanks, no other script's digits.
    if (!AllPlainDigits(input))
        return QValidator::Invalid;
    if (ReadCount(input, maximum()) < 0) {
        input = QString::number(maximum());
        pos = int(input.size());
    }
    return QValidator::Acceptable;
}
