/*
 * Runs a small Python FTP server in a child process for the life of an FtpServer object. The
 * constructor turns the options into JSON, starts the script with the folders, the login and that
 * JSON as arguments, and waits for the line the script prints: the port it listens on. That port
 * is the sign of success; while it is 0, running() is false. The destructor stops the process
 * before the temporary folders go.
 */
#include "support/FtpServer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The options change the Handler class before the server starts. The TLS branch writes its files
// before the port is printed, so caFile() exists once running() is true. A cut of -1 is off, 0 is
// on; it is tested after a chunk is read, so somewhat more than the limit can arrive. Cut derives
// from the current dtp_handler and so keeps the early handshake under TLS. Endless.more() returns
// a non-empty chunk, so the transfer has no end; endlessDownloads comes after stall and replaces
// its ftp_RETR. Port 0 lets the system pick a free one.
const char *const kScript = R"(
import sys, json, datetime, ipaddress
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, certs = sys.argv[1:5]
opts = json.loads(sys.argv[5])
auth = DummyAuthorizer()
auth.add_user(user, password, root, perm='elradfmwMT')
base = FTPHandler
if opts['tls']:
    from pyftpdlib.handlers import TLS_FTPHandler
    from cryptography import x509
    from cryptography.x509.oid import NameOID
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, '127.0.0.1')])
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name).public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1)).not_valid_after(now + datetime.timedelta(days=30))
            .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address('127.0.0.1'))]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    with open(certs + '/cert.pem', 'wb') as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(certs + '/key.pem', 'wb') as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    base = TLS_FTPHandler
class Handler(base):
    pass
Handler.authorizer = auth
Handler.permit_foreign_addresses = False
if opts['tls']:
    Handler.certfile = certs + '/cert.pem'
    Handler.keyfile = certs + '/key.pem'
    Handler.tls_control_required = True
    Handler.tls_data_required = True
    # libcurl starts a passive data channel's TLS handshake before it sends the
    # transfer command; pyftpdlib would close a channel that speaks that early.
    class EarlyHandshake(Handler.dtp_handler):
        def readable(self):
            if not self.receive and not self._initialized:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()
    Handler.dtp_handler = EarlyHandshake
if opts['stall'] == 'reply':
    Handler.ftp_RETR = lambda self, file: None
elif opts['stall'] == 'data':
    Handler.ftp_RETR = lambda self, file: self.respond('150 File status okay. About to open data connection.')
if opts['cut'] >= 0:
    cut = opts['cut']
    class Cut(Handler.dtp_handler):
        def handle_read_event(self):
            super().handle_read_event()
            if self.receive and self.tot_bytes_received >= cut and not self._closed:
                self._resp = ('426 Connection closed; transfer aborted.', lambda *args, **kwargs: None)
                self.close()
    Handler.dtp_handler = Cut
class Endless:
    def __init__(self, chunk):
        self.chunk = chunk
    def more(self):
        return self.chunk
if opts['endlessDownloads']:
    # No size announced beforehand (as many servers do): the client cannot know where it ends.
    Handler.ftp_SIZE = lambda self, path: self.respond('502 Command not implemented.')
    Handler.ftp_RETR = lambda self, file: self.push_dtp_data(Endless(b'\x5a' * 262144), isproducer=True, cmd='RETR')
if opts['endlessListings']:
    entry = b'type=file;size=1;modify=20250101000000;perm=r; foto.jpg\r\n'
    Handler.ftp_MLSD = lambda self, path: self.push_dtp_data(Endless(entry * 4096), isproducer=True, cmd='MLSD')
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
}

FtpServer::FtpServer(const Options &options)
{
    const char *stall = options.stall == Stall::Reply ? "reply" : options.stall == Stall::Data ? "data" : "none";
    const QJsonObject opts{{QStringLiteral("tls"), options.tls},
                           {QStringLiteral("stall"), QLatin1String(stall)},
                           {QStringLiteral("cut"), double(options.cutUploadsAfter)},
                           {QStringLiteral("endlessDownloads"), options.endlessDownloads},
                           {QStringLiteral("endlessListings"), options.endlessListings}};
    // Warnings and tracebacks on stderr stay out of the stream the port is read from.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // With -c, sys.argv[0] is "-c" itself, so the root folder is argv[1] and the JSON argv[5].
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromLatin1(kScript), root(), user(), password(), m_certs.path(),
                     QString::fromUtf8(QJsonDocument(opts).toJson(QJsonDocument::Compact))});
    if (!m_process.waitForStarted(5000)) return;
    // Ends when a whole line is there, the script has exited, or 10 seconds pass with no new
    // output.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        if (!m_process.waitForReadyRead(10000)) break;
    // Empty or non-numeric output, as when a Python import fails, gives 0.
    m_port = m_process.readLine().trimmed().toInt();
}

FtpServer::~FtpServer()
{
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    // Asked to stop first, killed after 3 seconds; the last wait collects a killed child and
    // returns at once if it is already gone.
    if (!m_process.waitForFinished(3000)) m_process.kill();
    m_process.waitForFinished(3000);
}
