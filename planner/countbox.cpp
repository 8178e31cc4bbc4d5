#include "planner/countbox.h"

#include "planner/modPlanner.h"

#include <algorithm>

CountBox::CountBox(QWidget *parent) : QSpinBox(parent) { setRange(0, MaxOwnedRunes); }

int CountBox::valueFromText(const QString &text) const
{
    return text.isEmpty() ? 0 : QSpinBox::valueFromText(text);
}

QValidator::State CountBox::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
    // Digits only: no letters, no signs, no blanks.
    if (!std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); }))
        return QValidator::Invalid;
    bool fits = false;
    const qlonglong count = input.toLongLong(&fits);
    if (!fits || count > maximum()) {
        input = QString::number(maximum());
        pos = int(input.size());
    }
    return QValidator::Acceptable;
}
