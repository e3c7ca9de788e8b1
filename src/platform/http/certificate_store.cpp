/*
 * Reads a folder of PEM files through OpenSSL and picks one certificate by a configured prefix.
 * `find` asks `certificates`, which hands each file to `read_certificate`, and that fills a
 * `Certificate` by way of the small helpers above it. Nothing is kept between calls, so a change
 * in the folder shows at the next question.
 */
#include "platform/http/certificate_store.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QDateTime>
#include <QDir>

#include <openssl/err.h>
#include <openssl/pem.h>

#include <memory>

namespace zur {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

QString simple_name(const X509_NAME* name)
{
    const int common = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    // Without a common name the index is negative and the last entry serves: for C=CZ, O=Ferok
    // that is entry 1, "Ferok". A name with no entries asks for entry -1, gets null and ends as an
    // empty text.
    const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, common >= 0 ? common : X509_NAME_entry_count(name) - 1);
    unsigned char* utf8 = nullptr;
    const int length = entry ? ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(entry)) : 0;
    // A failed conversion gives a negative length, which must not reach the view.
    QString text = QString::fromUtf8(QByteArrayView{utf8, std::max(length, 0)});
    OPENSSL_free(utf8);
    return text;
}

QString full_name(const X509_NAME* name)
{
    const Bio text{BIO_new(BIO_s_mem()), BIO_free};
    // XN_FLAG_DN_REV turns the stored order round, so C, O, CN is written as CN, O, C. The UTF-8
    // flag matches the decoding below.
    X509_NAME_print_ex(text.get(), name, 0, XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT);
    char* utf8 = nullptr;
    const long length = BIO_get_mem_data(text.get(), &utf8);
    return QString::fromUtf8(utf8, length);
}

DateTime local_time(const ASN1_TIME* moment)
{
    std::tm utc{};
    if (!ASN1_TIME_to_tm(moment, &utc))
        return {};
    // `timegm` takes the fields as UTC, where `mktime` would take them as local. At UTC+1, 23:30
    // on 31 December becomes 00:30 on 1 January.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(timegm(&utc));
    return DateTime{local.date(), local.time()};
}

QString thumbprint(const X509* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    X509_digest(certificate, EVP_sha1(), digest, &length);
    return QString::fromLatin1(QByteArrayView{digest, length}.toByteArray().toHex().toUpper());
}

std::optional<Certificate> read_certificate(const QString& file)
{
    const Bio pem{BIO_new_file(QFile::encodeName(file).constData(), "r"), BIO_free};
    // The reader skips PEM blocks of other kinds, so the key may stand before or after the
    // certificate. Of several certificates, the first counts.
    const std::unique_ptr<X509, decltype(&X509_free)> x509{
        pem ? PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr) : nullptr, X509_free};
    if (!x509) {
        // Left in the queue, the reason would be blamed on the next TLS connection.
        ERR_clear_error();
        return std::nullopt;
    }
    const X509_NAME* subject = X509_get_subject_name(x509.get());
    const X509_NAME* issuer = X509_get_issuer_name(x509.get());
    return Certificate{.subject_name = simple_name(subject),
                       .issuer_name = simple_name(issuer),
                       .subject = full_name(subject),
                       .issuer = full_name(issuer),
                       .valid_from = local_time(X509_get0_notBefore(x509.get())),
                       .valid_to = local_time(X509_get0_notAfter(x509.get())),
                       .thumbprint = thumbprint(x509.get()),
                       .file = file};
}

} // namespace

bool CertificateStore::exists() const
{
    return folder_exists(folder_);
}

std::vector<Certificate> CertificateStore::certificates() const
{
    const QDir folder{native_path(folder_)};
    if (!exists() || !folder.isReadable())
        throw Error{errors::cannot_read_file, "Úložiště certifikátů " + folder_ + " nelze otevřít"};
    std::vector<Certificate> all;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (auto certificate = read_certificate(folder.filePath(name)))
            all.push_back(std::move(*certificate));
    return all;
}

std::optional<Certificate> CertificateStore::find(const QString& name) const
{
    // Each match replaces the one before, so the order by file name decides: if a.pem and b.pem
    // both match, b.pem wins.
    std::optional<Certificate> last;
    for (Certificate& certificate : certificates())
        if (has_prefix(certificate.subject_name, name))
            last = std::move(certificate);
    return last;
}

} // namespace zur
