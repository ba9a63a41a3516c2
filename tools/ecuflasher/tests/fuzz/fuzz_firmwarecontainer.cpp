// libFuzzer target: a firmware file handed to the flashing tool for an upload, through the
// check of its sizes that the tool and the program share, the tool's container reader and
// the values its transfer is made of (sizes, checksums and the initialisation vector of
// the header). The input is the whole file.
extern "C" {
#include "flashercontainer.h"
#include "flashercontainercheck.h"
#include "flasherymodem.h"
}

#include "fuzzsupport.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int s_file = -1;
char s_fileName[64];

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The tool logs every step on standard output; the fuzzer reports on standard error.
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    check(null >= 0 && dup2(null, STDOUT_FILENO) == STDOUT_FILENO);
    close(null);
    s_file = memfd_create("container", MFD_CLOEXEC);
    check(s_file >= 0);
    std::snprintf(s_fileName, sizeof s_fileName, "/proc/self/fd/%d", s_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > FLASHER_FILE_LIMIT)
        return 0;
    // What the check lets through can be sent: a whole header, an image, whole cipher
    // blocks, and no more data than the image can come with.
    const FlasherContainerCheck verdict = flasherCheckContainer(data, size);
    char reason[256];
    flasherDescribeContainerCheck(&verdict, reason, sizeof reason);
    check((verdict.verdict == FlasherContainerSound) == (reason[0] == '\0'));
    if (verdict.verdict == FlasherContainerSound)
        check(verdict.dataSize > 0 && verdict.dataSize % FLASHER_CIPHER_BLOCK == 0 && verdict.announcedSize > 0
              && verdict.dataSize >= verdict.announcedSize && verdict.dataSize <= verdict.largestDataSize);
    check(ftruncate(s_file, 0) == 0 && pwrite(s_file, data, size, 0) == ssize_t(size));
    check(qvvFileLoad(s_fileName) == 0);
    check(qvvFileSize() == size);

    const bool container = size >= 4 && (std::memcmp(data, "\xbe\xbe\xda\xda", 4) == 0
                                         || std::memcmp(data, "\xbe\xfe\xfe\xbe", 4) == 0);
    check(container == (qvvFileType() != FlasherPlainFile));
    if (!container) {
        volatile uint32_t sink = _qvvFileCalcCrc32(0);
        (void)sink;
        return 0;
    }

    // What an upload sends: the data behind the header, its checksums, the header's values.
    const uint8_t *encrypted = qvvFileContainerData();
    const uint32_t encryptedSize = qvvFileContainerDataSize();
    check(encrypted != nullptr);
    check(encryptedSize == (size > FLASHER_CONTAINER_HEADER ? size - FLASHER_CONTAINER_HEADER : 0));
    if (encryptedSize > 0)
        check(std::memcmp(encrypted, data + FLASHER_CONTAINER_HEADER, encryptedSize) == 0);
    const uint8_t *iv = qvvFileContainerIv();
    if (size >= 20)
        check(std::memcmp(iv, data + 4, 16) == 0);
    volatile uint32_t sink = _qvvFileCalcCrc32(1) ^ Cal_CRC16(encrypted, encryptedSize) ^ qvvFileUnencryptedSize()
                             ^ qvvFileUnencryptedCrc32();
    (void)sink;
    return 0;
}
