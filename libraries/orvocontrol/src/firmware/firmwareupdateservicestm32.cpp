// The serial bootloader of Orvo2 units: the USART bootloader protocol of the STM32 parts,
// the subset the update needs, one command outstanding at a time.
#include "firmwareupdateservice.h"

#include "diagnosticsession.h"
#include "firmwareloader.h"

#include "discoveryservice.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcStm32, "valkorn.firmware.updateservice.stm32", QtInfoMsg)

using std::chrono::milliseconds;

constexpr quint8 Ack = 0x79;
constexpr quint8 Nack = 0x1F;
constexpr int Synchronise = 0x7F;
constexpr int Get = 0x00;
constexpr int GetId = 0x02;
constexpr int WriteUnprotect = 0x73;
constexpr int Erase = 0x43;
constexpr int ExtendedErase = 0x44;
constexpr int WriteMemory = 0x31;

constexpr milliseconds CommandTimeout{5000};
// Between the bytes of an answer that has begun: a link dropped in the middle of one must
// not leave the update waiting for ever.
constexpr milliseconds InterByteTimeout{5000};
constexpr int SupportedMajorVersion = 3;
constexpr int SupportedProductId = 0x0411;
// The block length travels as one byte holding length minus 1, so 0xFF stands for 256 bytes and
// nothing longer can be expressed.
constexpr int MaximumBlockSize = 256;
// The flash of the part with product id 0x0411.
constexpr quint64 FlashStart = StartAddress_STM32;
constexpr quint64 FlashSize = 1024 * 1024;

// The step of a WriteMemory block that the next Ack leads to. It is kept in m_responseData[1],
// which stays untouched because each of these answers is a single byte stored at index 0.
// AddressPhase has to be 0, since clearResponse() zeroes the array and thereby starts every
// command in that phase.
enum WritePhase : quint8 {
    AddressPhase = 0,
    DataPhase = 1,
    BlockDonePhase = 2,
};

// The start value lets a byte sent ahead of the data take part in the checksum: sendWriteData()
// passes the length byte there. Without data the result is the start value.
quint8 xorOf(const QByteArray &bytes, quint8 start = 0)
{
    for (const auto byte : bytes)
        start ^= quint8(byte);
    return start;
}

// Commands whose first answer is one status byte with no length after it. WriteUnprotect is left
// out because two status bytes follow it, and Get and GetId because they return data.
bool answersWithStatusOnly(int command)
{
    return command == Synchronise || command == WriteMemory || command == Erase || command == ExtendedErase;
}

} // namespace

// Takes effect with the next ExtendedErase; an erase already under way keeps the timer it was
// started with.
void FirmwareUpdateService::setEraseTimeout(milliseconds timeout)
{
    m_eraseTimeout = timeout;
}

// After an error or a reset nothing may drive the exchange on: an answer that arrives late
// (an erase acknowledged after its time-out) would otherwise start writing unasked.
void FirmwareUpdateService::endBootloaderExchange()
{
    m_timeout.stop();
    // With no command pending, onReadyRead() discards whatever still arrives.
    m_pendingCommand = -1;
    clearResponse();
}

void FirmwareUpdateService::clearResponse()
{
    // Values of m_responseDataPending: -1 waits for the status byte, -2 for the length, a positive
    // number is the count of bytes still to come, and 0 means the answer is complete.
    m_responseDataPending = -1;
    m_responseDataReceived = -1;
    m_responseData.fill(0);
}

void FirmwareUpdateService::sendCommand(int command, milliseconds timeout)
{
    qCDebug(lcStm32, "sending bootloader command 0x%02x", command);
    // Synchronise, Get and GetId leave the state alone. evaluateResponse() relies on this: the
    // state tells it whether a Synchronise belongs to connecting or follows the unlocking.
    switch (command) {
    case WriteUnprotect:
        setState(UnlockingMemory);
        break;
    case Erase:
    case ExtendedErase:
        setState(ErasingMemory);
        break;
    case WriteMemory:
        setState(WritingMemory);
        break;
    default:
        break;
    }

    // A device that answers from within its write call (the mocked one) re-enters the
    // reader before write() returns: everything it needs is set first.
    m_pendingCommand = command;
    clearResponse();
    m_timeout.start(timeout);

    // The timer already runs here, so a command without a device still ends in onTimeout().
    const auto device = m_session ? m_session->device() : nullptr;
    if (!device)
        return;
    // Synchronise goes out as a single byte, the other commands are followed by their complement:
    // WriteMemory is sent as 31 CE.
    QByteArray bytes(1, char(command));
    if (command != Synchronise)
        bytes.append(char(~command));
    device->write(bytes);
    m_session->flush();
}

// Reads one answer in stages, as m_responseDataPending directs, and hands it to evaluateResponse()
// once complete. An answer may arrive split over several calls, so all progress lives in members.
// The loop asks for the available bytes anew on each pass, because evaluating an answer can send
// the next command and have its answer read by a nested call.
void FirmwareUpdateService::onReadyRead()
{
    const auto device = m_session ? m_session->device() : nullptr;
    if (!device)
        return;

    while (device->bytesAvailable() > 0) {
        if (m_pendingCommand == -1) {
            qCInfo(lcStm32, "dropping %lld bytes while no command is pending",
                   static_cast<long long>(device->bytesAvailable()));
            device->readAll();
            return;
        }
        if (m_responseDataPending == -1) {
            char status = 0;
            if (device->read(&status, 1) != 1) {
                qCWarning(lcStm32, "Could not read status byte: %ls", qUtf16Printable(device->errorString()));
                return;
            }
            if (quint8(status) == Nack || answersWithStatusOnly(m_pendingCommand)) {
                // The answer is marked complete before it is evaluated. evaluateResponse() may set
                // these fields for the next step, for example to await one more byte, so they must
                // not be changed after the call.
                m_responseData[0] = quint8(status);
                m_responseDataReceived = 1;
                m_responseDataPending = 0;
                evaluateResponse();
                continue;
            }
            m_responseDataPending = -2;
            continue;
        }
        if (m_responseDataPending == -2) {
            // No length byte here: a second status byte follows the first and reports the result.
            if (m_pendingCommand == WriteUnprotect) {
                m_responseDataPending = 1;
            } else {
                char length = 0;
                if (device->read(&length, 1) != 1) {
                    qCWarning(lcStm32, "Could not read data length: %ls", qUtf16Printable(device->errorString()));
                    return;
                }
                // The length byte is the number of data bytes minus 1, and a closing status byte
                // follows the data. For GetId, 79 01 04 11 79 has length 1, so three bytes are
                // awaited: 04 11 79.
                m_responseDataPending = quint8(length) + 2;
            }
            // The first status byte and the length are not stored, so the data starts at index 0.
            m_responseDataReceived = 0;
            continue;
        }
        if (m_responseDataPending > 0) {
            const auto count = device->read(reinterpret_cast<char *>(m_responseData.data()) + m_responseDataReceived,
                                            m_responseDataPending);
            if (count <= 0)
                return;
            m_responseDataPending -= count;
            m_responseDataReceived += count;
            qCDebug(lcStm32, "received: %lld (total=%lld, pending=%lld)", static_cast<long long>(count),
                    static_cast<long long>(m_responseDataReceived), static_cast<long long>(m_responseDataPending));
            if (m_responseDataPending > 0) {
                m_timeout.start(InterByteTimeout);
                continue;
            }
            evaluateResponse();
            continue;
        }
        // Nothing is awaited: bytes after a complete answer are noise of the link.
        qCDebug(lcStm32, "dropping %lld bytes outside of an answer", static_cast<long long>(device->bytesAvailable()));
        device->readAll();
    }
}

// Chooses the next command from the pending one and its status, which makes this the place where
// the update's sequence is laid down. The status is the last byte received: the closing byte of a
// longer answer, or the only byte of a short one.
void FirmwareUpdateService::evaluateResponse()
{
    const auto status = m_responseData[size_t(m_responseDataReceived - 1)];
    const auto received = m_responseDataReceived;
    qCDebug(lcStm32, "status 0x%02x for command 0x%02x", status, m_pendingCommand);

    switch (m_pendingCommand) {
    case Synchronise:
        if (status == Nack) {
            qCWarning(lcStm32, "The serial port was not closed properly");
            sendCommand(Synchronise, CommandTimeout);
        } else if (status != Ack) {
            reportError(tr("Could not initialize bootloader session"));
        } else if (m_state == Connecting) {
            sendCommand(Get, CommandTimeout);
        } else if (m_state == UnlockingMemory) {
            // This Synchronise followed WriteUnprotect. Unless the mode is EraseMemory, the blocks
            // are written without an erase before them.
            if (m_eraseMode == EraseMemory)
                sendCommand(ExtendedErase, m_eraseTimeout);
            else
                sendCommand(WriteMemory, CommandTimeout);
        } else {
            m_timeout.stop();
        }
        return;
    case Get: {
        if (status != Ack || received <= 1) {
            reportError(tr("Could not read bootloader version"));
            return;
        }
        // The version has one digit in each half of the byte: 0x30 is 3.0.
        const int major = m_responseData[0] >> 4;
        const int minor = m_responseData[0] & 0x0F;
        qCInfo(lcStm32, "bootloader version %d.%d", major, minor);
        if (major == SupportedMajorVersion)
            sendCommand(GetId, CommandTimeout);
        else
            reportError(tr("Unsupported bootloader version: %1.%2").arg(major).arg(minor));
        return;
    }
    case GetId: {
        // Two id bytes and the closing status are needed. They come high byte first, so 04 11
        // gives 0x0411.
        if (status != Ack || received <= 2) {
            reportError(tr("Could not read chipset version"));
            return;
        }
        const int productId = m_responseData[0] * 256 + m_responseData[1];
        qCInfo(lcStm32, "chipset version 0x%04x", productId);
        if (productId != SupportedProductId) {
            reportError(tr("Unsupported chipset: 0x%1").arg(productId, 4, 16, QLatin1Char('0')));
            return;
        }
        // The unit now waits for writeFirmwareOrvo2(), possibly for long, so no timer may run.
        // GetId stays the pending command with nothing awaited, and stray bytes are dropped as
        // noise.
        m_timeout.stop();
        if (const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction))
            discovery->updateLastTimeConnected(deviceInfo());
        setState(Connected);
        return;
    }
    case WriteUnprotect:
        if (status != Ack || received < 1) {
            reportError(tr("Could not unlock flash memory"));
            return;
        }
        // The bootloader restarts once the protection is gone.
        sendCommand(Synchronise, CommandTimeout);
        return;
    case ExtendedErase:
        if (status != Ack) {
            reportError(tr("Could not erase flash memory"));
            return;
        }
        // The erase takes two Acks, told apart by m_responseData[1]: 0 after the command itself, 1
        // once the parameters are sent. The second Ack lands at index 0 and leaves this mark
        // alone.
        if (m_responseData[1] == 0) {
            // The erase itself runs under the command's timer, which keeps running.
            m_responseData[1] = 1;
            m_responseDataPending = 1;
            m_responseDataReceived = 0;
            if (const auto device = m_session ? m_session->device() : nullptr) {
                // FFFF asks for a mass erase of the flash, and 00 is the XOR of those two bytes.
                device->write(QByteArray::fromHex("ffff00"));
                m_session->flush();
            }
            return;
        }
        sendCommand(WriteMemory, CommandTimeout);
        return;
    case WriteMemory:
        evaluateWriteMemory(status);
        return;
    default:
        m_timeout.stop();
    }
}

// Each block takes three Acks: the one for the command leads to sending the address, the one for
// the address to sending the data, and the one for the data to finishWriteBlock().
void FirmwareUpdateService::evaluateWriteMemory(quint8 status)
{
    if (status != Ack || m_responseDataReceived != 1) {
        reportError(tr("Could not write to flash memory"));
        return;
    }
    switch (m_responseData[1]) {
    case AddressPhase:
        sendWriteAddress();
        return;
    case DataPhase:
        sendWriteData();
        return;
    default:
        finishWriteBlock();
    }
}

void FirmwareUpdateService::sendWriteAddress()
{
    // As in sendCommand(), the next phase is set before the write, in case the answer comes from
    // within it. The timer is not restarted, so command, address and data of a block share one
    // CommandTimeout.
    m_responseData[1] = DataPhase;
    m_responseDataPending = 1;
    m_responseDataReceived = 0;
    const auto &section = m_firmware.at(m_currentSection);
    const quint32 address = section.address + quint32(m_bytesWritten);
    qCDebug(lcStm32, "writing to 0x%08x (%.1f%%)", address, m_progress * 100);

    QByteArray bytes;
    // Most significant byte first, then the XOR of the four: 0x08000100 goes out as 08 00 01 00
    // 09.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(address >> shift));
    bytes.append(char(xorOf(bytes)));
    if (const auto device = m_session ? m_session->device() : nullptr) {
        device->write(bytes);
        m_session->flush();
    }
}

void FirmwareUpdateService::sendWriteData()
{
    m_responseData[1] = BlockDonePhase;
    m_responseDataPending = 1;
    m_responseDataReceived = 0;
    const auto &section = m_firmware.at(m_currentSection);
    // A section of 600 bytes goes out as blocks of 256, 256 and 88, the last with the length byte
    // 87.
    const auto length = std::min(int(section.data.size()) - m_bytesWritten, MaximumBlockSize);
    const auto data = section.data.mid(m_bytesWritten, length);
    // Counted when sent, not when acknowledged; the address of this block was already taken from
    // the old value.
    m_bytesWritten += length;

    QByteArray bytes(1, char(length - 1));
    bytes.append(data);
    bytes.append(char(xorOf(data, quint8(length - 1))));
    if (const auto device = m_session ? m_session->device() : nullptr) {
        device->write(bytes);
        m_session->flush();
    }
}

void FirmwareUpdateService::finishWriteBlock()
{
    m_responseData[1] = AddressPhase;
    // Sections can lie apart in the flash, so a block never runs from one into the next.
    if (m_bytesWritten >= m_firmware.at(m_currentSection).data.size()) {
        ++m_currentSection;
        m_bytesWritten = 0;
    }

    qint64 total = 0;
    // Finished sections count in full, the current one by its bytes so far. With sections of 600
    // and 400 bytes, the first block of the second gives (600 + 256) / 1000 = 0.856.
    qint64 done = m_bytesWritten;
    for (int index = 0; index < m_firmware.size(); ++index) {
        total += m_firmware.at(index).data.size();
        if (index < m_currentSection)
            done += m_firmware.at(index).data.size();
    }
    reportProgress(total > 0 ? double(done) / double(total) : 0);

    if (m_currentSection < m_firmware.size()) {
        sendCommand(WriteMemory, CommandTimeout);
        return;
    }
    m_timeout.stop();
    setState(Finished);
}

void FirmwareUpdateService::onTimeout()
{
    qCInfo(lcStm32, "timeout while initializing bootloader protocol");
    // Only a Synchronise without any answer is repeated, every CommandTimeout for as long as the
    // unit stays silent. This also covers the restart after WriteUnprotect. Silence after another
    // command is an error.
    if (m_pendingCommand == Synchronise && m_responseDataReceived < 0 && m_responseDataPending == -1) {
        sendCommand(Synchronise, CommandTimeout);
        return;
    }
    reportError(tr("Communication timeout"));
}

FirmwareLoader *FirmwareUpdateService::createFirmwareLoaderOrvo2(EraseMode eraseMode)
{
    const auto loader = new FirmwareLoader{this};
    m_loader = loader;
    // The write starts by itself as soon as loading ends; starting the load is left to the caller.
    // The loader is released with deleteLater() because it is still emitting this signal.
    connect(loader, &FirmwareLoader::isLoadingChanged, this, [this, loader, eraseMode] {
        if (loader->isLoading())
            return;
        m_loader = nullptr;
        writeFirmwareOrvo2(loader->file(), eraseMode);
        loader->deleteLater();
    });
    return loader;
}

void FirmwareUpdateService::writeFirmwareOrvo2(const FirmwareFile &firmware, EraseMode eraseMode)
{
    // A partly read image keeps the records before the broken one: writing them would
    // leave the unit with an incomplete program.
    if (!firmware.errorString().isEmpty()) {
        reportError(tr("Could not read the firmware file: %1").arg(firmware.errorString()));
        return;
    }
    if (SOFT_ASSERT(lcStm32, !firmware.isEmpty()))
        return;
    if (m_state != Connected) {
        reportError(tr("Not connected"));
        return;
    }
    // The erase comes before the first block: an image that does not fit must be refused
    // while the unit still holds its program. Summed in 64 bits, so an end past 2^32 does
    // not wrap into the flash.
    for (const auto &section : firmware.sections()) {
        const quint64 start = section.address;
        // The end is exclusive, so a section may reach exactly to FlashStart + FlashSize.
        const quint64 end = start + quint64(section.data.size());
        if (start < FlashStart || end > FlashStart + FlashSize) {
            reportError(tr("The firmware file does not fit the control unit's flash memory: %1 bytes at 0x%2. "
                           "Nothing was changed on the unit.")
                                .arg(section.data.size())
                                .arg(section.address, 8, 16, QLatin1Char('0')));
            return;
        }
    }
    m_eraseMode = eraseMode;
    // Image and position must be in place before the first command, since the answers alone drive
    // the rest: WriteUnprotect, Synchronise, ExtendedErase if asked for, then one WriteMemory per
    // block.
    m_firmware = firmware.sections();
    m_currentSection = 0;
    m_bytesWritten = 0;
    reportError({});
    sendCommand(WriteUnprotect, CommandTimeout);
}

} // namespace OrvoControl
