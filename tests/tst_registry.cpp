// The registry layer against the cases that the system's registry satisfies
// under Wine (tests/wine): the in-memory registry, so that the stand-in
// answers as the real calls do, and on Windows the system's registry itself.
#include "platform/Registry.h"
#include "support/TestRegistry.h"
#include "wine/RegistryCases.h"

#include <QTest>

using namespace tintwright;
using namespace tintwright::test;
namespace registry = platform::registry;
namespace cases = registry_cases;

// Each test function runs against an empty in-memory registry, because init and cleanup clear it
// before and after every test function.
class TestRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testRegistry::clear(); }
    void cleanup() { testRegistry::clear(); }

    void queryValue_data();
    void queryValue();
    void openKey_data();
    void openKey();
};

// Rows carry only their index and the test looks the case up again, so ValueCase needs no metatype
// registration.
void TestRegistry::queryValue_data()
{
    QTest::addColumn<int>("row");
    const std::vector<cases::ValueCase> rows = cases::valueCases();
    for (std::size_t row = 0; row < rows.size(); ++row)
        QTest::newRow(rows[row].name.c_str()) << int(row);
}

void TestRegistry::queryValue()
{
    QFETCH(int, row);
    const cases::ValueCase value = cases::valueCases().at(std::size_t(row));
    // The value is stored first, so the key exists by the time it is opened.
    testRegistry::setValue(registry::localMachine, cases::keyPath, cases::valueName, value.type, value.bytes);

    registry::Key key = 0;
    QCOMPARE(registry::openKey(registry::localMachine, cases::keyPath, registry::readAccess, key),
             registry::success);
    std::string buffer(value.bufferSize, '\0');
    std::uint32_t type = 0;
    // size goes in as the buffer's length and must come back as the count the case expects.
    std::uint32_t size = value.bufferSize;
    const long result = registry::queryValue(key, value.askedName, type,
                                             reinterpret_cast<unsigned char *>(buffer.data()), size);
    QCOMPARE(result, value.result);
    QCOMPARE(size, value.count);
    // The type is compared when the call reports success or more data. The bytes are compared only
    // on success, and only the first size of them.
    if (result == registry::success || result == registry::moreData)
        QCOMPARE(type, value.type);
    if (result == registry::success)
        QCOMPARE(QByteArray::fromStdString(buffer.substr(0, size)), QByteArray::fromStdString(value.bytes));
    QCOMPARE(registry::closeKey(key), registry::success);
    // Closing must leave no handle open, so every successful open is paired with a close.
    QCOMPARE(testRegistry::openHandleCount(), std::size_t(0));
}

void TestRegistry::openKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<long>("result");
    for (const cases::KeyCase &row : cases::keyCases())
        QTest::newRow(row.name.c_str()) << QString::fromStdString(row.path) << row.result;
}

void TestRegistry::openKey()
{
    QFETCH(QString, path);
    QFETCH(long, result);
    // Stores a value so that the case's key path exists. Each row then opens its own path, which
    // may or may not lead to that key.
    testRegistry::setValue(registry::localMachine, cases::keyPath, cases::valueName, registry::stringType,
                           std::string("abc\0", 4));

    registry::Key key = 0;
    QCOMPARE(registry::openKey(registry::localMachine, path.toStdString(), registry::readAccess, key),
             result);
    // A key is handed out exactly when the open succeeds, and stays zero otherwise.
    QCOMPARE(key != 0, result == registry::success);
    if (key)
        QCOMPARE(registry::closeKey(key), registry::success);
    QCOMPARE(testRegistry::openHandleCount(), std::size_t(0));
}

// Runs with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
