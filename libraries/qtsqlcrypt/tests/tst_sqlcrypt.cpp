// The page codec layer: the primitives against published vectors, the stored page format
// (checked by an independent reader too), keys, key changes and interrupted writes.
#include "qvv_crypto.h"
#include "qvv_sqlcrypt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

// Called by the layer during page writes once it is set. crashChild points it at countPageWrite,
// so the process can die at a chosen write.
extern "C" void (*sqlcrypt_page_written)(void);
// Process-wide limit in bytes. The tests set it in units of 4096 + 32, one page and 32 bytes more,
// so 4 units are 16512 bytes. A test that changes it in the main process must put the old value
// back, because later tests run in the same process.
extern "C" int sqlcrypt_written_bytes;

namespace {

const QByteArray Key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray OtherKey = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");
// The length is given because the zero byte at the end belongs to the header string: 15 characters
// and the zero make 16. Built from the pointer alone, the array would stop before the zero.
const QByteArray Magic{"SQLite format 3\0", 16};

// QByteArray::fromHex skips characters that are not hex digits, so a typing error in a vector
// shortens the result and shows up as a failed comparison, not as an error here.
QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// One connection of the layer, closed when it goes.
class Db
{
public:
    // The UTF-8 copy of the path is a temporary that lives until the call returns. With
    // SQLITE_OPEN_URI in flags the same argument may be a file: URI with settings after the
    // question mark.
    explicit Db(const QString &path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {
        openResult = qvv_sqlcrypt__open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    }
    // Tests put a Db in a block of its own when they read the file afterwards: closing ends the
    // connection, and SQLite rolls back a transaction that is still open.
    ~Db()
    {
        if (db)
            qvv_sqlcrypt__close(db);
    }
    // The object owns the handle; a copy would close it a second time.
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    // Pointer and length are passed on, so a key may contain zero bytes. The result is an SQLite
    // code: the tests expect SQLITE_AUTH when the key does not fit page 1 of an existing file and
    // SQLITE_MISUSE for bad settings or an open write transaction.
    int key(const QByteArray &key, const char *schema = nullptr)
    {
        return qvv_sqlcrypt__key_v2(db, schema, key.constData(), key.size());
    }
    // Changes the key of the stored file, whereas key() sets the one this connection works with.
    // On a plain database it encrypts the file, see encryptPlainDatabase.
    int rekey(const QByteArray &key)
    {
        return qvv_sqlcrypt__rekey_v2(db, nullptr, key.constData(), key.size());
    }
    // Runs all statements in the string up to the first that fails, and discards rows.
    int exec(const QString &sql)
    {
        char *message = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        // On success sqlite3_exec leaves message null, which makes error an empty string, so an
        // old error text does not outlive a later success. sqlite3_free accepts null as well.
        error = QString::fromUtf8(message);
        sqlite3_free(message);
        return rc;
    }
    // The first column of the first row; invalid on error (see error).
    QVariant value(const QString &sql)
    {
        // Stays null if prepare fails; sqlite3_finalize then does nothing.
        sqlite3_stmt *statement = nullptr;
        QVariant result;
        int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        // The step runs only after a successful prepare, and rc then holds the step's code. The
        // column text belongs to the statement, so it is copied into a QString before the finalize
        // below. An SQL NULL gives a valid QVariant with a null string; the result is invalid when
        // there was an error or no row at all.
        if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
            result = sqlite3_column_type(statement, 0) == SQLITE_INTEGER
                         ? QVariant(sqlite3_column_int64(statement, 0))
                         : QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        // The message is fetched before the finalize, since a later call on the connection may
        // replace it. No row (SQLITE_DONE) is not an error: the result is invalid but error is
        // empty.
        error = rc == SQLITE_ROW || rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return result;
    }
    // Number of bytes at the end of each page that SQLite leaves alone. For a keyed database the
    // tests expect 32: a 16-byte nonce, then a 16-byte tag, which leaves 4096 - 32 = 4064 bytes of
    // a default page for content.
    int reserve()
    {
        // This file control also sets the value when it gets a number from 0 to 255. With -1 it
        // changes nothing and just writes the current value back.
        int reserve = -1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
        return reserve;
    }

    sqlite3 *db = nullptr;
    int openResult = SQLITE_OK;
    QString error;
};

// A file that cannot be opened gives an empty array, the same as an empty file. Callers that need
// the file to exist check for a size or a content as well.
QByteArray fileBytes(const QString &path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. QVERIFY returns from the function it stands in, so a failed open marks
// the test as failed but the calling test still runs on. The data is flushed when the QFile goes
// out of scope.
void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file{path};
    QVERIFY(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(bytes);
}

// A keyed database with table t of `rows` rows of 200 bytes each.
bool makeDatabase(const QString &path, const QByteArray &key, int rows)
{
    // Closed on every return, so the file is complete when the caller reads its bytes.
    Db db{path};
    // The key has to come before the first table: that statement writes page 1, and from then on
    // the file is either plain or encrypted.
    if (db.key(key) != SQLITE_OK || db.exec(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT)")) != SQLITE_OK)
        return false;
    // The recursive query counts from 1 to rows: for rows = 3 it starts with 1, adds 2 and 3, and
    // stops as 3 < 3 is false. arg() fills the lowest marker, %1, and leaves %0200d to SQLite's
    // printf. Row 7 holds 199 zeros and a 7, and such runs of zeros are what the tests search the
    // stored bytes for.
    return db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO t SELECT i, printf('%0200d', i) FROM n")
                       .arg(rows))
           == SQLITE_OK;
}

// An exitCode of -1 stands for a program that did not start, did not finish in time or crashed. A
// normal exit on Unix gives 0 to 255, so the two cannot be confused.
struct RunResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects its output. waitForFinished returns false both after 60
// seconds and when the program could not be started; either way the caller gets exitCode -1 and
// empty output. The second wait after kill() reaps the process before the QProcess is destroyed.
RunResult run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    RunResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Runs the Python page reader as "decrypt" or "encrypt", followed by source file, target file and
// key in hex. Exit code 0 means success; for pages that fail authentication the tests expect 2 and
// a list of them on stderr.
RunResult pageReader(const QStringList &arguments)
{
    return run(QStringLiteral("/usr/bin/python3"),
               QStringList{QStringLiteral(VALKORN_TEST_DATA "/pagereader.py")} + arguments);
}

// The sqlite3 program from the PATH, as a check from outside the layer. Options go before the
// path, because the shell takes the first argument that is no option as the database.
RunResult sqliteShell(const QString &path, const QString &sql, const QStringList &options = {})
{
    return run(QStringLiteral("sqlite3"), options + QStringList{path, sql});
}

// ---- the crash child: this executable started with --crash-child <mode> <path> <count> ----

int pagesUntilKill = 0;

// Runs on each page write. With a start value of 5 the fifth call brings the counter to 0 and
// kills the process. SIGKILL cannot be caught, so no destructor, rollback or journal clean-up
// runs, as in a real crash. With a start value of 0 the first call gives -1 and nothing is killed.
void countPageWrite()
{
    if (--pagesUntilKill == 0)
        std::raise(SIGKILL);
}

// Runs in a process of its own, as the kill would otherwise end the test run. A return value means
// that the process survived: 2 if the key was refused, 3 if standard input ended before the kill
// came, 4 if fewer than count pages were written.
int crashChild(const char *mode, const char *path, int count)
{
    Db db{QString::fromUtf8(path)};
    if (db.key(Key) != SQLITE_OK)
        return 2;
    const QByteArray which{mode};
    if (which == "transaction") {
        // a small cache spills changed pages into the file long before the commit
        sqlcrypt_written_bytes = 4 * (4096 + 32);
        // 400 rows of 200 bytes are 80000 bytes, at least 20 pages of 4064 usable bytes. With room
        // for 5 pages in the cache and for 4 more by the limit above, the UPDATE cannot keep all
        // its changed pages until the commit.
        db.exec(QStringLiteral("PRAGMA cache_size = 5"));
        db.exec(QStringLiteral("BEGIN"));
        db.exec(QStringLiteral("UPDATE t SET v = printf('%0200d', -id)"));
        // Standard output is a pipe here and so fully buffered. Without the flush the line would
        // stay in this process while the parent waits for it.
        std::puts("spilled");
        std::fflush(stdout);
        // Blocks, because the parent keeps the pipe open and sends nothing. The transaction thus
        // stays open, with part of it in the file and the journal beside it.
        std::getchar(); // the parent kills us here
        return 3;
    }
    // Counter and hook are set after the key, so writes are counted from the UPDATE or the key
    // change on.
    pagesUntilKill = count;
    sqlcrypt_page_written = countPageWrite;
    if (which == "commit")
        db.exec(QStringLiteral("UPDATE t SET v = printf('%0200d', -id)"));
    else if (which == "rekey")
        db.rekey(OtherKey);
    return 4; // the kill did not come
}

} // namespace

// Qt Test calls each private slot as a test, and a slot named x_data first fills the table whose
// rows x is then run with. The tests share no members, and those that need files make a temporary
// folder. What they do share is process-wide: sqlcrypt_written_bytes, the source of random bytes
// and the libcrypto switch, so a test that changes one of these has to set it back.
class SqlCryptTest : public QObject
{
    Q_OBJECT

private slots:
    // Three uses of the cipher: one block of raw keystream, a text that ends within a block, and
    // length 0.
    void chacha20()
    {
        QByteArray key(32, 0);
        for (int i = 0; i < 32; ++i)
            key[i] = char(i);
        // XOR with 64 zero bytes gives the keystream itself, so the result can be compared with
        // the block function example in RFC 8439, section 2.3.2.
        QByteArray block(64, 0);
        chacha20_xor(reinterpret_cast<uint8_t *>(block.data()), 64, reinterpret_cast<const uint8_t *>(key.constData()),
                     reinterpret_cast<const uint8_t *>(hexBytes("000000090000004a00000000").constData()), 1);
        QCOMPARE(block.toHex(), QByteArray("10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
                                           "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"));

        // The encryption example of RFC 8439, section 2.4.2. Its 114 bytes are one full block of
        // 64 and 50 bytes of the next, so the part for an incomplete last block is covered too.
        const QByteArray nonce = hexBytes("000000000000004a00000000");
        QByteArray text = "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                          "future, sunscreen would be it.";
        // Shares its bytes with text until text.data() detaches, so the encryption in place leaves
        // this copy as it was.
        const QByteArray plain = text;
        chacha20_xor(reinterpret_cast<uint8_t *>(text.data()), uint32_t(text.size()),
                     reinterpret_cast<const uint8_t *>(key.constData()),
                     reinterpret_cast<const uint8_t *>(nonce.constData()), 1);
        QCOMPARE(text.toHex(), QByteArray("6e2e359a2568f98041ba0728dd0d6981e97e7aec1d4360c20a27afccfd9fae0bf91b65c55247"
                                          "33ab8f593dabcd62b3571639d624e65152ab8f530c359f0861d807ca0dbf500d6a6156a38e08"
                                          "8a22b65e52bc514d16ccf806818ce91ab77937365af90bbf74a35be6b40b8eedf2785e42874d"));
        // The same key, nonce and counter give the same keystream, and a second XOR with it
        // restores the text.
        chacha20_xor(reinterpret_cast<uint8_t *>(text.data()), uint32_t(text.size()),
                     reinterpret_cast<const uint8_t *>(key.constData()),
                     reinterpret_cast<const uint8_t *>(nonce.constData()), 1);
        QCOMPARE(text, plain);

        chacha20_xor(reinterpret_cast<uint8_t *>(text.data()), 0, reinterpret_cast<const uint8_t *>(key.constData()),
                     reinterpret_cast<const uint8_t *>(nonce.constData()), 1);
        QCOMPARE(text, plain);
    }

    // Apart from the first row these are edge cases of the arithmetic modulo p = 2^130 - 5. The
    // first half of the key is the factor r, the second is s, which is added at the end modulo
    // 2^128. A full block counts as its little-endian value plus 2^128.
    void poly1305_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("tag");
        // As s, zero adds nothing, so the tag shows the low 128 bits of the polynomial's result.
        const QByteArray zero(16, 0);
        QTest::newRow("rfc 8439 2.5.2")
            << hexBytes("85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b")
            << QByteArray("Cryptographic Forum Research Group") << hexBytes("a8061dc1305136c6c22b8baf0c0127a9");
        // The block is 2^128 - 1 + 2^128 = 2^129 - 1. Times r = 2 that is 2^130 - 2, which is p +
        // 3, so the tag is 3. Without the final subtraction of p the low byte would be fe.
        QTest::newRow("h reaches p") << hexBytes("02000000000000000000000000000000") + zero << QByteArray(16, '\xff')
                                     << hexBytes("03000000000000000000000000000000");
        // (2 + 2^128) * 2 = 2^129 + 4. Adding s = 2^128 - 1 and keeping the low 128 bits leaves 4
        // - 1 = 3, so the carry out of the last addition has to be dropped.
        QTest::newRow("s wraps") << hexBytes("02000000000000000000000000000000") + QByteArray(16, '\xff')
                                 << hexBytes("02000000000000000000000000000000")
                                 << hexBytes("03000000000000000000000000000000");
        // With r = 1 the blocks are just added: 2^128 - 1, 2^128 - 16 and 17, plus 2^128 for each
        // of the three. The sum is 5 * 2^128 = 2^130 + 2^128. As 2^130 is 5 modulo p, the low 128
        // bits are 5.
        QTest::newRow("carry across limbs")
            << hexBytes("01000000000000000000000000000000") + zero
            << QByteArray(16, '\xff') + hexBytes("f0") + QByteArray(15, '\xff') + hexBytes("11") + QByteArray(15, 0)
            << hexBytes("05000000000000000000000000000000");
        // Here the three blocks add up to 2^130 + 2^128 - 5, that is p + 2^128. Taking p off
        // leaves 2^128, whose low 128 bits are zero. An unreduced sum would give fb followed by ff
        // bytes instead.
        QTest::newRow("result exactly p")
            << hexBytes("01000000000000000000000000000000") + zero
            << QByteArray(16, '\xff') + hexBytes("fb") + QByteArray(15, '\xfe') + QByteArray(16, '\x01') << zero;
        // (2^129 - 3) * 2 = 2^130 - 6 = p - 1. This is the largest value that must not be reduced;
        // its low 128 bits are 2^128 - 6, stored as fa and then ff bytes.
        QTest::newRow("h just below p") << hexBytes("02000000000000000000000000000000") + zero
                                        << hexBytes("fd") + QByteArray(15, '\xff')
                                        << hexBytes("faffffffffffffffffffffffffffffff");
        // r is 1 + 4 * 2^64, with a bit set in each 64-bit half, so the product of every block
        // mixes the two halves and needs reduction between the blocks.
        QTest::newRow("partial reduction")
            << hexBytes("01000000000000000400000000000000") + zero
            << hexBytes("e33594d7505e43b900000000000000003394d7505e4379cd010000000000000000000000000000000000000000"
                        "00000001000000000000000000000000000000")
            << hexBytes("14000000000000005500000000000000");
    }

    void poly1305()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, tag);
        // In the call below, the leading :: is needed: inside the class the bare name means this
        // test slot, which hides the function under test.
        QByteArray computed(16, 0);
        ::poly1305(reinterpret_cast<const uint8_t *>(message.constData()), uint32_t(message.size()),
                   reinterpret_cast<const uint8_t *>(key.constData()), reinterpret_cast<uint8_t *>(computed.data()));
        QCOMPARE(computed.toHex(), tag.toHex());
    }

    // The result is 0 for equal tags and something else otherwise. The changed tag differs in one
    // bit of its last byte, so a comparison that left out the end would not notice it.
    void tagCompare()
    {
        const QByteArray a = hexBytes("a8061dc1305136c6c22b8baf0c0127a9");
        QByteArray b = a;
        QCOMPARE(poly1305_tagcmp(reinterpret_cast<const uint8_t *>(a.constData()),
                                 reinterpret_cast<const uint8_t *>(b.constData())),
                 0);
        b[15] = char(b[15] ^ 1);
        QVERIFY(poly1305_tagcmp(reinterpret_cast<const uint8_t *>(a.constData()),
                                reinterpret_cast<const uint8_t *>(b.constData()))
                != 0);
    }

    // 4064 is the content of a 4096-byte page without its 32 reserved bytes. From counter
    // 0xfffffff0, 4096 bytes are 64 blocks: 16 up to 0xffffffff, then 48 from 0 on. 1000 bytes
    // from 0xffffffff wrap after the first block and end with 40 bytes of the sixteenth. 70001
    // bytes are 1093 blocks and 49 bytes.
    void libcryptoAgreesWithPortableCode_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<uint>("counter");
        QTest::newRow("page body") << 4064 << 5u;
        QTest::newRow("across the counter's wrap") << 4096 << 0xfffffff0u;
        QTest::newRow("from the last counter, odd length") << 1000 << 0xffffffffu;
        QTest::newRow("long odd message") << 70001 << 1u;
    }

    // Long inputs go through libcrypto; its keystream must wrap at 32 bits like the RFC's.
    void libcryptoAgreesWithPortableCode()
    {
        QFETCH(int, length);
        QFETCH(uint, counter);
        // Data, key and nonce are filled with new random bytes on each run; both implementations
        // get the same ones, so no expected value is needed.
        QByteArray data(length, 0);
        QByteArray key(32, 0);
        QByteArray nonce(12, 0);
        QCOMPARE(chacha20_rng(data.data(), uint32_t(length)), 0);
        QCOMPARE(chacha20_rng(key.data(), 32), 0);
        QCOMPARE(chacha20_rng(nonce.data(), 12), 0);
        // Returns ciphertext and tag in one array, so that one comparison covers both primitives.
        // The cipher works in place, hence on a copy; the tag is computed from the unchanged data.
        const auto run = [&](bool libcrypto) {
            qvv_crypto_use_libcrypto(libcrypto);
            QByteArray out = data;
            chacha20_xor(reinterpret_cast<uint8_t *>(out.data()), uint32_t(length),
                         reinterpret_cast<const uint8_t *>(key.constData()),
                         reinterpret_cast<const uint8_t *>(nonce.constData()), counter);
            QByteArray tag(16, 0);
            ::poly1305(reinterpret_cast<const uint8_t *>(data.constData()), uint32_t(length),
                       reinterpret_cast<const uint8_t *>(key.constData()), reinterpret_cast<uint8_t *>(tag.data()));
            // The switch holds for the whole process and is put back to libcrypto after each run.
            qvv_crypto_use_libcrypto(1);
            // Makes a real array before the locals go: with Qt's string builder turned on, out +
            // tag is an expression that refers to them.
            return QByteArray(out + tag);
        };
        const QByteArray portable = run(false);
        QCOMPARE(run(true).toHex(), portable.toHex());
    }

    // The chunk column sets how much goes into each update call. The 56-byte message arrives in 8
    // pieces of 7; with the padding byte and the 8-byte length it needs 65 bytes, so the padding
    // runs into a second block. Pieces of 1000 are no multiple of 64, so in the last row bytes
    // carry over from one update to the next.
    void sha256_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << 1
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << 3
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("two blocks in odd pieces")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 7
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("a million a") << QByteArray(1000000, 'a') << 1000
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }

    // Feeds the message piece by piece. The type in the declaration of context needs the leading
    // :: since this slot has the same name.
    void sha256()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, chunk);
        QFETCH(QByteArray, digest);
        ::sha256 context;
        sha256_init(&context);
        // qMin cuts the last piece to what is left. For the empty message the loop does not run,
        // so init followed directly by final has to give the digest of nothing.
        for (int i = 0; i < message.size(); i += chunk)
            sha256_update(&context, message.constData() + i, uint32_t(qMin(chunk, message.size() - i)));
        QByteArray computed(32, 0);
        sha256_final(&context, reinterpret_cast<uint8_t *>(computed.data()));
        QCOMPARE(computed.toHex(), digest);
    }

    // Keys above and below the 64-byte block of SHA-256. The 131-byte keys are hashed first, the
    // shorter ones are padded with zeros. Case 5 of the RFC is not in the list; it specifies a
    // truncated result, and hmac() compares all 32 bytes.
    void hmac_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("mac");
        QTest::newRow("rfc 4231 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                                    << QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
        QTest::newRow("rfc 4231 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                                    << QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
        QTest::newRow("rfc 4231 3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                                    << QByteArray("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
        QTest::newRow("rfc 4231 4") << hexBytes("0102030405060708090a0b0c0d0e0f10111213141516171819")
                                    << QByteArray(50, '\xcd')
                                    << QByteArray("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
        QTest::newRow("rfc 4231 6: key hashed first")
            << QByteArray(131, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
            << QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
        QTest::newRow("rfc 4231 7: long key and message")
            << QByteArray(131, '\xaa')
            << QByteArray("This is a test using a larger than block-size key and a larger than block-size data. The "
                          "key needs to be hashed before being used by the HMAC algorithm.")
            << QByteArray("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
    }

    void hmac()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, mac);
        QByteArray computed(32, 0);
        hmac_sha256(key.constData(), uint32_t(key.size()), message.constData(), uint32_t(message.size()),
                    reinterpret_cast<uint8_t *>(computed.data()));
        QCOMPARE(computed.toHex(), mac);
    }

    // The length of the expected value decides how much is derived. The two RFC rows ask for 64
    // bytes, which takes two output blocks of 32, and the others for a single block.
    void pbkdf2_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("derived");
        QTest::newRow("rfc 7914 one iteration")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("rfc 7914 80000 iterations")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                          "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
        // the HMAC key rule at the block size, against Python's hashlib
        QTest::newRow("64-byte password used as it is")
            << QByteArray(64, 'p') << QByteArray("salt") << 2
            << QByteArray("da45f9b3e39e006a52e97a707dfbc480b65073637b7289176bf8f8f00628b83c");
        QTest::newRow("65-byte password hashed first")
            << QByteArray(65, 'p') << QByteArray("salt") << 2
            << QByteArray("6f3553a14dcf0e73271c6e26ca06693c24a7d8c0092da9dd4252f8013d559608");
    }

    void pbkdf2()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, derived);
        // Two hex digits stand for one byte: 128 digits ask for 64 bytes.
        QByteArray computed(derived.size() / 2, 0);
        pbkdf2_hmac_sha256(password.constData(), uint32_t(password.size()), salt.constData(), uint32_t(salt.size()),
                           uint32_t(iterations), reinterpret_cast<uint8_t *>(computed.data()), uint32_t(computed.size()));
        QCOMPARE(computed.toHex(), derived);
    }

    // The first array is filled by two calls of 10 and 990 bytes, the second by one, so a request
    // that starts within a block of output is covered.
    void randomGenerator()
    {
        QByteArray first(1000, 0);
        QByteArray second(1000, 0);
        QCOMPARE(chacha20_rng(first.data(), 10), 0);
        QCOMPARE(chacha20_rng(first.data() + 10, 990), 0);
        QCOMPARE(chacha20_rng(second.data(), 1000), 0);
        QVERIFY(first != second);
        // Among 1000 random bytes about 1000 / 256, or 4, are zero. 20 or more would point to a
        // stretch that was not filled, as the arrays start out as zeros.
        QVERIFY(first.count('\0') < 20);
    }

    // Two databases with the same key and the same rows, compared as stored bytes. The first 16
    // bytes of the file hold the salt in place of SQLite's header string.
    void newDatabase()
    {
        QTemporaryDir folder;
        const QString a = folder.filePath(QStringLiteral("a.db"));
        const QString b = folder.filePath(QStringLiteral("b.db"));
        QVERIFY(makeDatabase(a, Key, 100));
        QVERIFY(makeDatabase(b, Key, 100));

        const QByteArray stored = fileBytes(a);
        QVERIFY(!stored.startsWith("SQLite"));
        QVERIFY2(stored.left(16) != fileBytes(b).left(16), "every database gets a salt of its own");
        // Each row has more than 190 zeros in a row, so 50 of them would be found if page content
        // were stored in plain form.
        QVERIFY(!stored.contains(QByteArray(200, '0').left(50)));

        Db db{a};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 100);
        QCOMPARE(db.reserve(), 32);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A refused key must leave both the connection unable to read and the file unchanged.
    void wrongKey()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 10));
        const QByteArray before = fileBytes(path);

        Db db{path};
        QCOMPARE(db.key(OtherKey), SQLITE_AUTH);
        QVERIFY(!db.value(QStringLiteral("SELECT count(*) FROM t")).isValid());
        QCOMPARE(db.error, QStringLiteral("file is not a database"));
        QCOMPARE(db.exec(QStringLiteral("PRAGMA hexkey = '00'")), SQLITE_OK);
        QVERIFY(!db.value(QStringLiteral("SELECT count(*) FROM t")).isValid());
        QCOMPARE(fileBytes(path), before);
    }

    // The key is refused, but the connection still works on the plain file: 1 was there, 2 is
    // added, the sum is 3, and the file keeps its plain header. A caller therefore has to look at
    // the result of key() to know that what it writes is not encrypted.
    void plainDatabaseGivenKey()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.db"));
        QCOMPARE(sqliteShell(path, QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (1);")).exitCode, 0);

        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_AUTH);
        QCOMPARE(db.exec(QStringLiteral("INSERT INTO t VALUES (2)")), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT sum(a) FROM t")).toInt(), 3);
        QVERIFY(fileBytes(path).startsWith(Magic));
    }

    // Pages count from 1, and -1 means the last. In a page of 4096 bytes the content ends at 4064,
    // the nonce takes 4064 to 4079 and the tag 4080 to 4095, so offset 4066 lies in the nonce and
    // 4095 is the last byte of the tag.
    void tamperedPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("offset");
        QTest::newRow("page 1 salt") << 1 << 3;
        QTest::newRow("page 1 content") << 1 << 200;
        QTest::newRow("page 2 content") << 2 << 10;
        QTest::newRow("page 3 nonce") << 3 << 4096 - 30;
        QTest::newRow("page 3 tag") << 3 << 4096 - 1;
        QTest::newRow("last page content") << -1 << 2000;
    }

    // Changing any stored byte makes that page unreadable, and the engine reports it.
    void tamperedPage()
    {
        QFETCH(int, page);
        QFETCH(int, offset);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 100));
        QByteArray stored = fileBytes(path);
        const int pages = int(stored.size() / 4096);
        // Page 3 with offset 4066 gives 2 * 4096 + 4066 = 12258. For -1 the number of pages in the
        // file takes the place of the page number.
        const int index = (page < 0 ? pages - 1 : page - 1) * 4096 + offset;
        stored[index] = char(stored[index] ^ 0x20);
        writeFileBytes(path, stored);

        Db db{path};
        const int keyed = db.key(Key);
        // Page 1 is what the key is checked against, so damage there looks like a wrong key and is
        // reported by key() itself. Damage in later pages cannot be seen until they are read.
        if (page == 1) {
            QCOMPARE(keyed, SQLITE_AUTH);
            return;
        }
        QCOMPARE(keyed, SQLITE_OK);
        // The sum needs every row and so reads all pages of the table, including the damaged one.
        QVERIFY(!db.value(QStringLiteral("SELECT sum(length(v)) FROM t")).isValid());
        QCOMPARE(db.error, QStringLiteral("disk I/O error"));
    }

    // With a single row the file has two pages, and the table is in the second. ChaCha20 gives the
    // same keystream for the same key and nonce, so with a repeated nonce the XOR of two stored
    // versions of a page would equal the XOR of their contents.
    void freshNoncePerWrite()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 1));
        const QByteArray before = fileBytes(path);
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("UPDATE t SET v = 'other'")), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("UPDATE t SET v = printf('%0200d', 1)")), SQLITE_OK);
        }
        // the same content stored again: new nonce, new ciphertext
        const QByteArray after = fileBytes(path);
        QCOMPARE(after.size(), before.size());
        // 2 * 4096 - 32 = 8160 is where the nonce of page 2 starts. The next check compares the
        // 4064 content bytes before it.
        QVERIFY(after.mid(2 * 4096 - 32, 16) != before.mid(2 * 4096 - 32, 16));
        QVERIFY(after.mid(4096, 4096 - 32) != before.mid(4096, 4096 - 32));
    }

    // fileStart is what the new file must begin with; rows that expect SQLITE_MISUSE leave it
    // empty. Rejected settings are reported by key(), not when the database is opened.
    void uriSettings_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("fileStart");
        // Three digits are accepted and filled up with zeros on the right: abc becomes the bytes
        // ab, c0 and 14 zero bytes. A single digit is refused, see below.
        QTest::newRow("hex salt of three digits") << "hexsalt=abc" << 16 << SQLITE_OK
                                                  << hexBytes("abc00000000000000000000000000000");
        QTest::newRow("salt of 17 characters") << "salt=0123456789abcdefg" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("salt in both forms") << "salt=a&hexsalt=01" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("one hex digit") << "hexsalt=a" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("page size not a power of two") << "page_size=1000" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("skip beyond the page size") << "page_size=4096&skip=5000" << 16 << SQLITE_MISUSE << QByteArray();
        // Without derivation the key is used as it is, so it must have 32 bytes; the last row
        // passes 32 and is accepted.
        QTest::newRow("no derivation needs 32 bytes") << "kdf=none" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("unknown derivation") << "kdf=md5" << 16 << SQLITE_MISUSE << QByteArray();
        QTest::newRow("header without salt") << "header=abc" << 16 << SQLITE_MISUSE << QByteArray();
        // skip=16 leaves the first 16 bytes of page 1 unencrypted, so SQLite's header string
        // appears in the file.
        QTest::newRow("no derivation, plain magic") << "kdf=none&skip=16" << 32 << SQLITE_OK << Magic;
    }

    void uriSettings()
    {
        QFETCH(QString, parameters);
        QFETCH(int, keyLength);
        QFETCH(int, result);
        QFETCH(QByteArray, fileStart);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        const QString uri = QStringLiteral("file:") + path + QLatin1Char('?') + parameters;
        const QByteArray key = QByteArray(keyLength, 'k');
        {
            // Without SQLITE_OPEN_URI the whole string would be taken as a file name and the
            // parameters would have no effect.
            Db db{uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI};
            QCOMPARE(db.key(key), result);
            // A refused setting ends the test here, as there is no database to read back.
            if (result != SQLITE_OK)
                return;
            QCOMPARE(db.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (42)")), SQLITE_OK);
        }
        QVERIFY2(fileBytes(path).startsWith(fileStart), fileBytes(path).left(16).toHex().constData());
        // Opened with the same parameters but without SQLITE_OPEN_CREATE, so a missing file is an
        // error and not a new, empty database.
        Db db{uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI};
        QCOMPARE(db.key(key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT a FROM t")).toInt(), 42);
    }

    // No call of key() in the first block: the hexkey parameter alone makes the new file an
    // encrypted one. The second connection gives the same bytes through key() and a plain path,
    // which shows that both ways lead to the same key.
    void keyFromUri()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        const QString uri = QStringLiteral("file:") + path + QStringLiteral("?hexkey=") + QString::fromLatin1(Key.toHex());
        {
            Db db{uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI};
            QCOMPARE(db.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (7)")), SQLITE_OK);
            QCOMPARE(db.reserve(), 32);
        }
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT a FROM t")).toInt(), 7);
    }

    // 65536 does not fit into 16 bits; SQLite's header stores it as 1. The size is chosen before
    // the first page is written, and the file ends up with two pages, the schema and the table.
    void largestPageSize()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        {
            Db db{path};
            QCOMPARE(db.exec(QStringLiteral("PRAGMA page_size = 65536")), SQLITE_OK);
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (1)")), SQLITE_OK);
        }
        QCOMPARE(fileBytes(path).size(), 2 * 65536);
        // This connection does not set the page size, it has to find it out from the encrypted
        // file.
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT a FROM t")).toInt(), 1);
        QCOMPARE(db.value(QStringLiteral("PRAGMA page_size")).toInt(), 65536);
    }

    // The stored pages cannot follow a new page size: the change fails and nothing is lost.
    void pageSizeStays()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 50));
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("PRAGMA page_size = 8192")), SQLITE_OK);
            QVERIFY(db.exec(QStringLiteral("VACUUM")) != SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 50);
        }
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 50);
        QCOMPARE(db.value(QStringLiteral("PRAGMA page_size")).toInt(), 4096);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A connection learns from page 1 whether another one changed the file; it must not
    // take its own copy of page 1 for the file's.
    void changesOfAnotherConnection()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 10));
        Db reader{path};
        Db writer{path};
        QCOMPARE(reader.key(Key), SQLITE_OK);
        QCOMPARE(writer.key(Key), SQLITE_OK);
        // Fills the reader's cache with the old pages. The counts after it are right only if the
        // reader notices each change: 10 and one inserted row are 11, and without ids 1 to 4 there
        // are 7.
        QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 10);
        QCOMPARE(writer.exec(QStringLiteral("INSERT INTO t VALUES (11, 'more')")), SQLITE_OK);
        QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 11);
        QCOMPARE(writer.exec(QStringLiteral("DELETE FROM t WHERE id < 5")), SQLITE_OK);
        QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 7);
    }

    // A key of length 0 takes the key off this connection but does not touch the file. The file is
    // still encrypted, hence SQLITE_NOTADB. With rekey the same arguments decrypt the file, see
    // decryptDatabase.
    void keyOfCountZero()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 1));
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(qvv_sqlcrypt__key_v2(db.db, nullptr, "", 0), SQLITE_NOTADB);
        QVERIFY(!db.value(QStringLiteral("SELECT count(*) FROM t")).isValid());
        QCOMPARE(db.error, QStringLiteral("file is not a database"));
    }

    // The switch to WAL must fail with an error, and the connection must stay in its rollback
    // journal mode.
    void noWalWhenKeyed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 1));
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.exec(QStringLiteral("PRAGMA journal_mode = WAL")), SQLITE_ERROR);
        QCOMPARE(db.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    }

    // An attached database without a key of its own, and a VACUUM INTO copy, take the
    // main database's key.
    void attachedDatabasesInheritTheKey()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        const QString attached = folder.filePath(QStringLiteral("b.db"));
        const QString copy = folder.filePath(QStringLiteral("c.db"));
        QVERIFY(makeDatabase(path, Key, 20));
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("ATTACH '%1' AS b").arg(attached)), SQLITE_OK);
            QCOMPARE(qvv_sqlcrypt_RunPending(db.db, nullptr), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("CREATE TABLE b.u AS SELECT * FROM t")), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("VACUUM INTO '%1'").arg(copy)), SQLITE_OK);
        }
        // Each file is opened by itself with the main database's key. The count of 1 is the single
        // table in each: u in the attached file, t in the copy.
        for (const QString &file : {attached, copy}) {
            QVERIFY(!fileBytes(file).startsWith("SQLite"));
            Db db{file};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt(), 1);
            QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
    }

    // Keying inside a transaction would mix pages of two codecs in the cache and the file.
    void keyRefusedWhileLocked()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 50));
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            // The insert makes this a write transaction with changed pages in the cache. Both a
            // new key and an empty one must then be refused, and the commit still has to write
            // with the old codec: 50 rows and the new one are 51.
            QCOMPARE(db.exec(QStringLiteral("BEGIN; INSERT INTO t VALUES (1000, 'inside')")), SQLITE_OK);
            QCOMPARE(db.key(OtherKey), SQLITE_MISUSE);
            QCOMPARE(qvv_sqlcrypt__key_v2(db.db, nullptr, "", 0), SQLITE_MISUSE);
            QCOMPARE(db.exec(QStringLiteral("COMMIT")), SQLITE_OK);
        }
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 51);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Without random bytes nothing is written: no nonce for a page, no salt for a key, no
    // header for an inherited codec without key derivation.
    void failingRandomGenerator()
    {
        // QCOMPARE and QVERIFY return from the test when they fail. The destructor puts the normal
        // source back in that case too, otherwise every later test would run without random bytes.
        struct Restore
        {
            ~Restore() { chacha20_rng_set_source(nullptr); }
        } restore;
        // Captures nothing and so converts to the plain function pointer that the setter takes.
        const auto failing = [](uint8_t *, size_t) { return -1; };
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 50));
        const QByteArray before = fileBytes(path);
        {
            Db db{path};
            // Set while the source still works; the failures after it then belong to the single
            // step under test.
            QCOMPARE(db.key(Key), SQLITE_OK);
            chacha20_rng_set_source(failing);
            QVERIFY(db.exec(QStringLiteral("UPDATE t SET v = 'changed'")) != SQLITE_OK);
            QVERIFY(db.rekey(OtherKey) != SQLITE_OK);
            Db fresh{folder.filePath(QStringLiteral("new.db"))};
            QVERIFY(fresh.key(Key) != SQLITE_OK);
        }
        chacha20_rng_set_source(nullptr);
        // The failed update and key change must leave the file byte for byte as it was, and no
        // journal that a later connection would try to play back.
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));

        const QString attached = folder.filePath(QStringLiteral("b.db"));
        // With kdf=none the 32-byte key is used directly. Creating the table needs the normal
        // source; it is taken away again just for the ATTACH.
        Db db{QStringLiteral("file:") + folder.filePath(QStringLiteral("n.db")) + QStringLiteral("?kdf=none"),
              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI};
        QCOMPARE(db.key(QByteArray(32, 'k')), SQLITE_OK);
        QCOMPARE(db.exec(QStringLiteral("CREATE TABLE t(a)")), SQLITE_OK);
        chacha20_rng_set_source(failing);
        QVERIFY(db.exec(QStringLiteral("ATTACH '%1' AS b").arg(attached)) != SQLITE_OK);
        chacha20_rng_set_source(nullptr);
        // The failed ATTACH must not leave a schema b behind, so the statement fails because b is
        // unknown.
        QCOMPARE(db.exec(QStringLiteral("CREATE TABLE b.u(a)")), SQLITE_ERROR);
    }

    void rekeyEncrypted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 300));
        const QByteArray salt = fileBytes(path).left(16);
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("PRAGMA hexrekey = '%1'").arg(QString::fromLatin1(OtherKey.toHex()))),
                     SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 300);
        }
        QVERIFY(fileBytes(path).left(16) != salt);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_AUTH);
        }
        Db db{path};
        QCOMPARE(db.key(OtherKey), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 300);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // The refusal must leave the transaction usable. After the rollback the deleted row is back,
    // and the 10 rows are read with the old key.
    void rekeyInsideWriteTransaction()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 10));
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.exec(QStringLiteral("BEGIN; DELETE FROM t WHERE id = 1")), SQLITE_OK);
        QCOMPARE(db.exec(QStringLiteral("PRAGMA hexrekey = '%1'").arg(QString::fromLatin1(OtherKey.toHex()))),
                 SQLITE_ERROR);
        QCOMPARE(db.error, QStringLiteral("cannot change the key within a write transaction"));
        QCOMPARE(db.exec(QStringLiteral("ROLLBACK")), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 10);
    }

    // Encrypting needs 32 reserved bytes in each page, which a plain database does not have, so
    // the file is rebuilt and not just rewritten page by page. The call does this before it
    // returns.
    void encryptPlainDatabase()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.db"));
        QCOMPARE(sqliteShell(path, QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (5), (6);")).exitCode, 0);
        {
            Db db{path};
            QCOMPARE(db.rekey(Key), SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT sum(a) FROM t")).toInt(), 11);
        }
        QVERIFY(!fileBytes(path).startsWith("SQLite"));
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT sum(a) FROM t")).toInt(), 11);
        QCOMPARE(db.reserve(), 32);
    }

    // Without the key the file is plain SQLite again, without reserved bytes, and keeps
    // its indexes, views, triggers, sequences and header values.
    void decryptDatabase()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 50));
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            // The trigger deletes the row of t whose id is inserted into s. Inserting 1 leaves 49
            // of the 50 rows and puts an entry for s into the sequence table.
            QCOMPARE(db.exec(QStringLiteral("CREATE INDEX tv ON t(v); CREATE VIEW n AS SELECT count(*) FROM t; "
                                            "CREATE TABLE s(id INTEGER PRIMARY KEY AUTOINCREMENT, x); "
                                            "CREATE TRIGGER sx AFTER INSERT ON s BEGIN DELETE FROM t WHERE id = new.x; END; "
                                            "INSERT INTO s(x) VALUES (1); PRAGMA user_version = 7")),
                     SQLITE_OK);
            QCOMPARE(qvv_sqlcrypt__rekey_v2(db.db, nullptr, "", 0), SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 49);
        }
        const QByteArray stored = fileBytes(path);
        QVERIFY(stored.startsWith(Magic));
        // Byte 20 of SQLite's file header is the number of reserved bytes per page.
        QCOMPARE(int(stored.at(20)), 0);
        // The plain shell must find everything at work: the view counts 49, the user version is 7,
        // the next automatic id in s is 2, and the trigger on that insert takes row 2 out of t,
        // which leaves 48.
        const auto shell = sqliteShell(path, QStringLiteral("PRAGMA integrity_check; SELECT * FROM n; PRAGMA user_version; "
                                                            "INSERT INTO s(x) VALUES (2); SELECT max(id) FROM s; "
                                                            "SELECT count(*) FROM t;"));
        QCOMPARE(shell.out, QByteArray("ok\n49\n7\n2\n48\n"));
    }

    void conversionInsideTransaction()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.db"));
        QCOMPARE(sqliteShell(path, QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (5);")).exitCode, 0);
        const QByteArray before = fileBytes(path);
        Db db{path};
        QCOMPARE(db.exec(QStringLiteral("BEGIN")), SQLITE_OK);
        QCOMPARE(db.exec(QStringLiteral("PRAGMA hexrekey = '%1'").arg(QString::fromLatin1(Key.toHex()))), SQLITE_OK);
        char *message = nullptr;
        QCOMPARE(qvv_sqlcrypt_RunPending(db.db, &message), SQLITE_ERROR);
        QCOMPARE(QString::fromUtf8(message), QStringLiteral("cannot VACUUM from within a transaction"));
        // The message was allocated by SQLite, and the caller has to free it.
        sqlite3_free(message);
        QCOMPARE(db.exec(QStringLiteral("COMMIT")), SQLITE_OK);
        QCOMPARE(fileBytes(path), before);
    }

    // A reader written from the stored format alone decrypts what the layer wrote, and the
    // layer reads what that reader encrypted.
    void independentReader()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        const QString plain = folder.filePath(QStringLiteral("plain.db"));
        QVERIFY(makeDatabase(path, Key, 200));

        auto reader = pageReader({QStringLiteral("decrypt"), path, plain, QString::fromLatin1(Key.toHex())});
        QCOMPARE(reader.exitCode, 0);
        const auto shell = sqliteShell(plain, QStringLiteral("PRAGMA integrity_check; SELECT count(*), sum(id) FROM t;"));
        // 200 rows with ids 1 to 200 add up to 200 * 201 / 2 = 20100.
        QCOMPARE(shell.out, QByteArray("ok\n200|20100\n"));

        QByteArray stored = fileBytes(path);
        // Offset 5 * 4096 + 100 lies in the sixth page; the reader counts from 1 and must name
        // page 6 and no other.
        stored[5 * 4096 + 100] = char(stored[5 * 4096 + 100] ^ 1);
        writeFileBytes(path, stored);
        reader = pageReader({QStringLiteral("decrypt"), path, plain, QString::fromLatin1(Key.toHex())});
        QCOMPARE(reader.exitCode, 2);
        QCOMPARE(reader.err.trimmed(), QByteArray("pages failing authentication: 6"));

        const QString foreign = folder.filePath(QStringLiteral("foreign.db"));
        const QString encrypted = folder.filePath(QStringLiteral("foreign-encrypted.db"));
        // The pages of the foreign file need room for nonce and tag. The 32 bytes are reserved
        // before the first table is created, as the layout of a page depends on them.
        QCOMPARE(sqliteShell(foreign, QStringLiteral("CREATE TABLE f(a); INSERT INTO f VALUES ('from elsewhere');"),
                             {QStringLiteral("-cmd"), QStringLiteral(".filectrl reserve_bytes 32")})
                     .exitCode,
                 0);
        QCOMPARE(pageReader({QStringLiteral("encrypt"), foreign, encrypted, QString::fromLatin1(Key.toHex())}).exitCode, 0);
        Db db{encrypted};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT a FROM f")).toString(), QStringLiteral("from elsewhere"));
    }

    // The transaction touches far more than 4 pages and far fewer than 2048, so one value forces
    // pages out to the file and the other lets them all stay in memory until the end.
    void largeTransaction_data()
    {
        QTest::addColumn<int>("keptPages");
        QTest::addColumn<bool>("commit");
        for (int pages : {4, 2048}) {
            QTest::addRow("%d pages kept, commit", pages) << pages << true;
            QTest::addRow("%d pages kept, rollback", pages) << pages << false;
        }
    }

    // A transaction far larger than the page cache: its pages go out and come back, over
    // and over, and what a new connection reads afterwards is the commit or the old state.
    void largeTransaction()
    {
        QFETCH(int, keptPages);
        QFETCH(bool, commit);
        // The limit is process-wide. The guard restores it even when a check returns from the test
        // early.
        const int kept = sqlcrypt_written_bytes;
        sqlcrypt_written_bytes = keptPages * (4096 + 32);
        const auto restore = qScopeGuard([kept] { sqlcrypt_written_bytes = kept; });
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 400));
        qint64 sizeBefore = 0;
        {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.exec(QStringLiteral("PRAGMA cache_size = 5")), SQLITE_OK);
            // The index multiplies the work: the new values reach it in scattered order, so with a
            // cache of 5 pages the same pages are written and read back many times.
            QCOMPARE(db.exec(QStringLiteral("CREATE INDEX t_v ON t(v)")), SQLITE_OK);
            // Taken after the index was created, since that change is committed and stays after a
            // rollback.
            sizeBefore = QFileInfo(path).size();
            QCOMPARE(db.exec(QStringLiteral("BEGIN")), SQLITE_OK);
            // 7919 has no common factor with 400, so the 400 ids give each remainder from 0 to 399
            // once, in jumping order: id 1 gives 319, id 2 gives 238. The leading minus sign marks
            // the changed rows for the LIKE queries.
            QCOMPARE(db.exec(QStringLiteral("UPDATE t SET v = printf('-%0200d', (id * 7919) % 400)")), SQLITE_OK);
            // Reads t while adding to it and doubles the 400 rows to 800. The new values have no
            // minus sign, so the count of marked rows stays 400.
            QCOMPARE(db.exec(QStringLiteral("INSERT INTO t(v) SELECT printf('%0100d', (id * 104729) % 997) FROM t")),
                     SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t WHERE v LIKE '-%'")).toInt(), 400);
            QCOMPARE(db.exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")), SQLITE_OK);
        }
        // a rollback takes back the pages the transaction added, also those it kept in memory
        if (!commit)
            QCOMPARE(QFileInfo(path).size(), sizeBefore);
        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), commit ? 800 : 400);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t WHERE v LIKE '-%'")).toInt(), commit ? 400 : 0);
    }

    // Killed with a transaction half in the file: the journal brings the old rows back.
    void crashInTransaction()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 400));
        const QByteArray before = fileBytes(path);

        QProcess child;
        // Starts this same executable. The count is not used in this mode but has to be there,
        // because main() recognises the child by its five arguments.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--crash-child"), QStringLiteral("transaction"), path, QStringLiteral("0")});
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("spilled"));
        // Checked while the child is alive. If nothing had been written yet, the recovery below
        // would prove nothing.
        QVERIFY2(fileBytes(path) != before, "the transaction must have reached the file");
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        const QByteArray journal = fileBytes(path + QStringLiteral("-journal"));
        // The journal must hold at least a page's worth of data. As a missing file reads as empty,
        // this also shows that it is there.
        QVERIFY(journal.size() > 4096);
        QVERIFY2(!journal.contains(QByteArray(100, '0')), "the journal keeps its page images encrypted");

        Db db{path};
        QCOMPARE(db.key(Key), SQLITE_OK);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t WHERE v LIKE '-%'")).toInt(), 0);
        QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 400);
        QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Updating 400 rows writes at least 20 pages, and a key change has the schema page to write as
    // well, so each of these counts is reached before the work is done. The rows that try a wrong
    // key or none first check that such an attempt does not use up the journal, which the right
    // key needs afterwards.
    void crashInCommit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QByteArrayList>("keys");
        for (int pages : {5, 12}) {
            QTest::addRow("commit, page %d, right key", pages) << "commit" << pages << QByteArrayList{Key};
            QTest::addRow("commit, page %d, wrong key first", pages) << "commit" << pages << QByteArrayList{OtherKey, Key};
            QTest::addRow("commit, page %d, no key first", pages) << "commit" << pages << QByteArrayList{{}, Key};
        }
        for (int pages : {1, 10, 20}) {
            QTest::addRow("key change, page %d, old key first", pages) << "rekey" << pages << QByteArrayList{Key, OtherKey};
            QTest::addRow("key change, page %d, new key first", pages) << "rekey" << pages << QByteArrayList{OtherKey, Key};
        }
    }

    // Killed while pages are written, then opened as after a restart, trying the keys in
    // the given order (an empty one: no key), each on a new connection that reads the
    // database: one of them brings back the old or the new state, whole.
    void crashInCommit()
    {
        QFETCH(QString, mode);
        QFETCH(int, pages);
        QFETCH(QByteArrayList, keys);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(makeDatabase(path, Key, 400));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--crash-child"), mode, path, QString::number(pages)});
        QVERIFY(child.waitForFinished(30000));
        // Shows that the signal ended the child. Had fewer pages been written, it would have
        // exited normally with 4.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));

        QByteArray opened;
        for (const QByteArray &key : keys) {
            Db db{path};
            if (!key.isEmpty())
                db.key(key);
            // The first read is where a leftover journal is played back. Results of key() are
            // ignored on purpose in this loop: a key counts as right if the database can be read
            // with it.
            const QVariant rows = db.value(QStringLiteral("SELECT count(*) FROM t"));
            if (!rows.isValid())
                continue;
            QCOMPARE(rows.toInt(), 400);
            const qint64 changed = db.value(QStringLiteral("SELECT count(*) FROM t WHERE v LIKE '-%'")).toLongLong();
            // All rows changed or none; a number in between would be a commit that was taken back
            // in part. After a key change the content is the same in both states, so the count is
            // 0.
            QVERIFY2(changed == 0 || changed == 400, qPrintable(QString::number(changed)));
            QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            opened = key;
            break;
        }
        // If no connection could read the file, opened is still empty. It would be empty too if a
        // connection without a key had read it, and that must not happen either.
        QVERIFY2(!opened.isEmpty(), "no key reads the database");
        // If the old key fits, the change was rolled back. The recovered file must then be sound
        // enough for the same change to run to its end.
        if (mode == QLatin1String("rekey") && opened == Key) {
            Db db{path};
            QCOMPARE(db.key(Key), SQLITE_OK);
            QCOMPARE(db.rekey(OtherKey), SQLITE_OK);
            QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 400);
        }
    }
};

// The child is recognised before the application object and Qt Test see the arguments: program,
// switch, mode, path and count make five. Any other command line goes to Qt Test, so its usual
// options still work.
int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--crash-child") == 0)
        return crashChild(argv[2], argv[3], atoi(argv[4]));
    QCoreApplication application{argc, argv};
    SqlCryptTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sqlcrypt.moc"
