// Reading a file the program does not control: only a regular file, never more than the limit,
// and nothing that can wait for ever (a FIFO with no writer, a device that never ends).
#include "base/boundedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using BoundedFile::Outcome;

class TestBoundedFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Path(const QString &name) const { return dir_.filePath(name); }
    void Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    void Link(const QString &target, const QString &name) const
    {
        QVERIFY(QFile::link(target, Path(name)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Write(u"small"_s, "Ber = 2\n");
        Write(u"empty"_s, {});
        Write(u"at-limit"_s, QByteArray(64, 'x'));
        Write(u"over-limit"_s, QByteArray(65, 'x'));
        QVERIFY(QDir(dir_.path()).mkdir(u"folder"_s));
#ifndef Q_OS_WIN
        // Windows has no FIFOs and no /dev, and its links (shortcuts) are files of their own.
        QCOMPARE(::mkfifo(QFile::encodeName(Path(u"fifo"_s)).constData(), 0600), 0);
        Link(Path(u"small"_s), u"link-to-small"_s);
        Link(u"/dev/zero"_s, u"link-to-zero"_s);
        Link(u"/dev/null"_s, u"link-to-null"_s);
        Link(Path(u"fifo"_s), u"link-to-fifo"_s);
        Link(Path(u"loop-b"_s), u"loop-a"_s);
        Link(Path(u"loop-a"_s), u"loop-b"_s);
        Link(Path(u"nothing"_s), u"dangling"_s);
#endif
    }

    // Each kind of file a user, another program or a broken disk can leave in the place of one,
    // with a limit of 64 bytes. A FIFO or /dev/zero that were waited on or read to their end
    // would hang this test until CTest stops it.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a small file") << u"small"_s << Outcome::Read << QByteArray("Ber = 2\n");
        QTest::newRow("an empty file") << u"empty"_s << Outcome::Read << QByteArray();
        QTest::newRow("exactly the limit") << u"at-limit"_s << Outcome::Read << QByteArray(64, 'x');
        QTest::newRow("one byte over") << u"over-limit"_s << Outcome::TooLarge << QByteArray();
        QTest::newRow("missing") << u"nothing"_s << Outcome::Missing << QByteArray();
        QTest::newRow("in a missing folder")
            << u"no-folder/file"_s << Outcome::Missing << QByteArray();
        QTest::newRow("under a file") << u"small/file"_s << Outcome::Missing << QByteArray();
        QTest::newRow("a folder") << u"folder"_s << Outcome::NotAFile << QByteArray();
#ifndef Q_OS_WIN
        QTest::newRow("a link to a file")
            << u"link-to-small"_s << Outcome::Read << QByteArray("Ber = 2\n");
        QTest::newRow("a FIFO") << u"fifo"_s << Outcome::NotAFile << QByteArray();
        QTest::newRow("a link to a FIFO") << u"link-to-fifo"_s << Outcome::NotAFile << QByteArray();
        QTest::newRow("a link to /dev/zero")
            << u"link-to-zero"_s << Outcome::NotAFile << QByteArray();
        QTest::newRow("a link to /dev/null")
            << u"link-to-null"_s << Outcome::NotAFile << QByteArray();
        QTest::newRow("a link loop") << u"loop-a"_s << Outcome::NotAFile << QByteArray();
        QTest::newRow("a link to nothing") << u"dangling"_s << Outcome::Missing << QByteArray();
#endif
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, bytes);
        const BoundedFile::Result result = BoundedFile::Read(Path(name), 64);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.bytes, bytes);
    }

    // A file the system will not open says why, in its own words.
    void unreadable()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows lets the owner read a file whatever its permission bits say");
#else
        if (::geteuid() == 0)
            QSKIP("root reads every file whatever its permissions");
        Write(u"locked"_s, "Ber = 2\n");
        QVERIFY(QFile::setPermissions(Path(u"locked"_s), {}));
        const BoundedFile::Result result = BoundedFile::Read(Path(u"locked"_s), 64);
        QCOMPARE(result.outcome, Outcome::Unreadable);
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(result.bytes.isEmpty());
#endif
    }

    // Files whose size the system reports as 0 are still read whole, within the limit.
    void sizeNotReported()
    {
        if (!QFile::exists(u"/proc/self/status"_s))
            QSKIP("no /proc here");
        const BoundedFile::Result whole = BoundedFile::Read(u"/proc/self/status"_s, 1 << 20);
        QCOMPARE(whole.outcome, Outcome::Read);
        QVERIFY(whole.bytes.startsWith("Name:"));
        QCOMPARE(BoundedFile::Read(u"/proc/self/status"_s, 16).outcome, Outcome::TooLarge);
    }
};

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
