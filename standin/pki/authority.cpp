#include "standin/pki/authority.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace zur::standin {
namespace {

struct Extension {
    int nid;
    QByteArray value;
};

void require(bool done, const QString& what)
{
    if (!done)
        throw Error{errors::unexpected, "Cannot make a certificate: " + what};
}

void add_name_part(X509_NAME* name, const char* part, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.constData());
    require(X509_NAME_add_entry_by_txt(name, part, MBSTRING_UTF8, bytes, -1, -1, 0), "bad name " + value);
}

void set_time(ASN1_TIME* field, DateTime local)
{
    ASN1_TIME_set(field, QDateTime{local.date(), local.time()}.toSecsSinceEpoch());
}

template <typename Write>
QByteArray pem(Write write)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> text{BIO_new(BIO_s_mem()), BIO_free};
    require(write(text.get()), "not written");
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(text.get(), &bytes);
    return {bytes, length};
}

QString folder_of(const QString& file)
{
    return QFileInfo{native_path(file)}.absolutePath();
}

void write_secret(const QString& path, const QByteArray& bytes)
{
    constexpr auto owner_only = QFile::ReadOwner | QFile::WriteOwner;
    if (const QString folder = folder_of(path); !folder_exists(folder) && make_folder(folder))
        QFile::setPermissions(folder, owner_only | QFile::ExeOwner);
    QFile file{native_path(path)};
    file.remove();
    require(file.open(QIODevice::NewOnly, owner_only) && file.write(bytes) == bytes.size() && file.flush(), path);
}

} // namespace

/// A fresh key and its certificate.
struct Authority::Credential {
    /// Without an issuer it signs itself.
    Credential(const QString& name, const Validity& validity, std::initializer_list<Extension> extensions,
               const Credential* issuer)
    {
        require(key && certificate, "no key");
        const Credential& signer = issuer ? *issuer : *this;
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), QRandomGenerator::system()->generate64());
        set_time(X509_getm_notBefore(x509), validity.from);
        set_time(X509_getm_notAfter(x509), validity.to);
        add_name_part(X509_get_subject_name(x509), "C", "CZ");
        add_name_part(X509_get_subject_name(x509), "O", "Ferok");
        add_name_part(X509_get_subject_name(x509), "CN", name);
        X509_set_issuer_name(x509, X509_get_subject_name(signer.certificate.get()));
        X509_set_pubkey(x509, key.get());
        for (const Extension& extension : extensions)
            add(extension);
        require(X509_sign(x509, signer.key.get(), EVP_sha256()), "not signed");
    }

    // NOLINTNEXTLINE(readability-make-member-function-const): it changes the certificate that the handle holds
    void add(const Extension& wanted)
    {
        const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension{
            X509V3_EXT_conf_nid(nullptr, nullptr, wanted.nid, wanted.value.constData()), X509_EXTENSION_free};
        require(extension && X509_add_ext(certificate.get(), extension.get(), -1), wanted.value);
    }

    QByteArray certificate_pem() const
    {
        return pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    }

    void write_with_key(const QString& file) const
    {
        const QByteArray key_pem = pem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
        write_secret(file, certificate_pem() + key_pem);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

Authority::Authority(const QString& name)
    : own_{new Credential{
          name, {}, {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}}, nullptr}}
{
}

void Authority::write_certificate(const QString& file) const
{
    make_folder(folder_of(file));
    write_file(file, own_->certificate_pem());
}

void Authority::issue_server(const QString& file, const QString& host) const
{
    const Extension names{NID_subject_alt_name, "DNS:" + host.toUtf8()};
    Credential{host, {}, {{NID_ext_key_usage, "serverAuth"}, names}, own_.get()}.write_with_key(file);
}

void Authority::issue_client(const QString& file, const QString& name, const Validity& validity) const
{
    Credential{name, validity, {{NID_ext_key_usage, "clientAuth"}}, own_.get()}.write_with_key(file);
}

} // namespace zur::standin
