#pragma once

// What a test needs to reach the stand-in ZUR over real HTTPS on loopback: certificates in a temporary folder, and the
// settings of a workstation that trusts them.

#include "standin/host/installation.h"
#include "standin/pki/authority.h"
#include "standin/service/service.h"
#include "workstation/settings.h"

#include <QTemporaryDir>

namespace zur {

/// Writes the authority's certificate and a server certificate into pki/ of `folder`, and issues a client certificate
/// with that common name into `client_file` of `folder`. The pki folder, for the service to listen with.
QString make_pki(const standin::Authority& authority, const QTemporaryDir& folder, const QString& client_file,
                 const QString& client_name);

/// The settings of a workstation whose requests reach `service`: its two origins, ZUR's SOAP routes and XML
/// namespaces, the maker's codes, and the user's certificate store and the authority that `make_pki` left in `folder`.
/// A fixture adds what its tests are about.
Settings loopback_settings(const standin::Service& service, const QTemporaryDir& folder);

/// The settings of an installation, pointed at `service` rather than at the ports that the installation was made for.
Settings loopback_settings(const standin::Service& service, const standin::Installation& installation);

} // namespace zur
