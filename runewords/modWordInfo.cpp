#include "runewords/modWordInfo.h"

const std::vector<RuneWordRecord> &AllRuneWords()
{
    static const std::vector<RuneWordRecord> records;
    return records;
}

const RuneWordRecord *FindByLabel(const QString &text)
{
    for (const RuneWordRecord &record : AllRuneWords()) {
        if (record.Label == text || (!record.AliasLabel.isEmpty() && record.AliasLabel == text))
            return &record;
    }
    return nullptr;
}

QString InfoText(const RuneWordRecord &record)
{
    Q_UNUSED(record);
    return {};
}
