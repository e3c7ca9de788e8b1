#pragma once

#include <QTemporaryDir>

namespace zur {

/// A sample installation that a test suite makes once, because making its keys takes a while, and of which each test
/// takes a fresh copy.
class SampleOrigin {
public:
    /// Makes the installation for services on `port` and the next one.
    explicit SampleOrigin(int port);

    /// Copies the installation, hidden files too, to sample/ in `folder`; the copy's folder.
    QString copy_into(const QTemporaryDir& folder) const;

private:
    QTemporaryDir folder_;
};

} // namespace zur
