#pragma once

#include <QString>

#include <map>

namespace zur::standin {

/// How a service of the host fails.
enum class Fault {
    none,
    /// It raises an `Error`.
    error,
    /// It answers no object, or, where it answers none anyway, it does nothing.
    nothing,
};

/// The faults that a test has set for the host's services, by the name of the service, the class (`object_manager`)
/// or the method (`_get_relat_id`). Names ignore case.
class Faults {
public:
    /// From now on, until it is set to `Fault::none`.
    void set(const QString& service, Fault fault);

    /// Raises the service's `Error` when it is to fail so; true when it is to answer nothing.
    bool strike(const QString& service) const;

private:
    std::map<QString, Fault> faults_;
};

} // namespace zur::standin
