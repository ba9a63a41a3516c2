/*
 * Starts a listing request from its container name, filters unset.
 */
#include "containerstoragerequest.h"

namespace ValkornCloud::Azure {

ContainerStorageRequest::ContainerStorageRequest(const QString &containerName)
    : StorageRequest{containerName}
{}

} // namespace ValkornCloud::Azure
