#include "support/FtpServer.h"

namespace {
const char *const kScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
auth = DummyAuthorizer()
auth.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elradfmwMT')
handler = FTPHandler
handler.authorizer = auth
handler.permit_foreign_addresses = False
server = FTPServer(('127.0.0.1', 0), handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
}

FtpServer::FtpServer()
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromLatin1(kScript), root(), user(), password()});
    if (!m_process.waitForStarted(5000)) return;
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        if (!m_process.waitForReadyRead(5000)) break;
    m_port = m_process.readLine().trimmed().toInt();
}

FtpServer::~FtpServer()
{
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) m_process.kill();
    m_process.waitForFinished(3000);
}
