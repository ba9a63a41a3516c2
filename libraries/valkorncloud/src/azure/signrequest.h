#pragma once

#include "blobstoragerequest.h"
#include "containerstoragerequest.h"

#include <QFlags>
#include <QString>

namespace ValkornCloud::Azure {

enum AccessMode {
    Read = 1,
    Write = 2,
    Create = 4,
    Delete = 8,
    List = 16,
    ReadWrite = Read | Write,
};
Q_DECLARE_FLAGS(AccessModes, AccessMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(AccessModes)

// One letter per mode, always in the order "rwcdl": Read with List gives "rl".
VALKORNCLOUD_EXPORT QString permissionText(AccessModes modes);

// What the signature service is asked for. An empty blob name asks for the container.
struct SignRequest
{
    QString containerName;
    QString blobName;
    AccessModes permissions;
    QString sharedSecret;
};

struct BlobStorageSignRequest
{
    BlobStorageRequest storageRequest;
    AccessModes permissions;
    QString sharedSecret;

    operator SignRequest() const
    {
        return {storageRequest.containerName(), storageRequest.blobName(), permissions, sharedSecret};
    }
};

struct ContainerStorageSignRequest
{
    ContainerStorageRequest storageRequest;
    AccessModes permissions;
    QString sharedSecret;

    operator SignRequest() const { return {storageRequest.containerName(), {}, permissions, sharedSecret}; }
};

} // namespace ValkornCloud::Azure
