// A shop's network in one program: a TCP relay that holds every chunk of bytes
// for a fixed delay in each direction before passing it on, so the database
// server on this machine answers as one across a busy LAN would. Bytes keep
// flowing while earlier ones wait (a pipeline is not slowed down, only every
// round trip), as on a real wire.
//
//   lan_relay DELAY_MS TARGET      TARGET: a Unix socket path, or host:port
//
// Listens on a free port of 127.0.0.1 and prints it on the first line; ends when
// its standard input closes (the benchmark that started it has ended).
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::microseconds delay;
std::string target;

int connectTarget()
{
    if (!target.empty() && target[0] == '/') {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, target.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) return fd;
        ::close(fd);
        return -1;
    }
    const auto colon = target.rfind(':');
    addrinfo hints{}, *found = nullptr;
    hints.ai_socktype = SOCK_STREAM;
    if (::getaddrinfo(target.substr(0, colon).c_str(), target.substr(colon + 1).c_str(), &hints, &found) != 0) return -1;
    const int fd = ::socket(found->ai_family, SOCK_STREAM, 0);
    const bool ok = ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    ::freeaddrinfo(found);
    if (!ok) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// One direction of one connection: what was read waits `delay`, then is written.
class Direction {
public:
    Direction(int from, int to) : m_from(from), m_to(to) {}

    void read()
    {
        std::vector<char> buffer(256 * 1024);
        for (;;) {
            const ssize_t n = ::read(m_from, buffer.data(), buffer.size());
            std::unique_lock lock(m_mutex);
            if (n <= 0) {
                m_chunks.push_back({Clock::now() + delay, {}});
                m_changed.notify_all();
                return;
            }
            // A slow receiver holds the sender back, as TCP would, instead of growing the queue.
            m_changed.wait(lock, [&] { return m_queued < maxQueued || m_broken; });
            if (m_broken) return;
            m_chunks.push_back({Clock::now() + delay, std::string(buffer.data(), size_t(n))});
            m_queued += size_t(n);
            m_changed.notify_all();
        }
    }

    void write()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return !m_chunks.empty(); });
            const Clock::time_point due = m_chunks.front().due;
            if (Clock::now() < due) {
                m_changed.wait_until(lock, due);
                continue;
            }
            Chunk chunk = std::move(m_chunks.front());
            m_chunks.pop_front();
            lock.unlock();
            if (chunk.bytes.empty()) {
                ::shutdown(m_to, SHUT_WR);
                return;
            }
            for (size_t sent = 0; sent < chunk.bytes.size();) {
                const ssize_t n = ::write(m_to, chunk.bytes.data() + sent, chunk.bytes.size() - sent);
                if (n <= 0) {
                    std::lock_guard broken(m_mutex);
                    m_broken = true;
                    m_changed.notify_all();
                    ::shutdown(m_from, SHUT_RD);
                    return;
                }
                sent += size_t(n);
            }
            lock.lock();
            m_queued -= chunk.bytes.size();
            m_changed.notify_all();
        }
    }

private:
    struct Chunk {
        Clock::time_point due;
        std::string bytes;  // empty: the sender closed its side
    };
    static constexpr size_t maxQueued = 64 * 1024 * 1024;
    int m_from, m_to;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Chunk> m_chunks;
    size_t m_queued = 0;
    bool m_broken = false;
};

void serve(int client)
{
    const int server = connectTarget();
    if (server < 0) {
        ::close(client);
        return;
    }
    const int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    auto up = std::make_shared<Direction>(client, server);
    auto down = std::make_shared<Direction>(server, client);
    std::thread threads[] = {std::thread([up] { up->read(); }), std::thread([up] { up->write(); }),
                             std::thread([down] { down->read(); }), std::thread([down] { down->write(); })};
    for (std::thread &t : threads) t.join();
    ::close(client);
    ::close(server);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s ATRASO_MS DESTINO (caminho de um socket Unix, ou máquina:porta)\n", argv[0]);
        return 2;
    }
    delay = std::chrono::microseconds(long(std::atof(argv[1]) * 1000));
    target = argv[2];

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        std::perror("lan_relay");
        return 1;
    }
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);

    // Ends with whoever started it.
    std::thread([] {
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) {
        }
        std::_Exit(0);
    }).detach();

    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client >= 0) std::thread(serve, client).detach();
    }
}
