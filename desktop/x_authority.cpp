/*
 * Works out whom a connected socket talks to, turns that into a family and address bytes, and asks
 * libXau for the matching entry. PeerAddress does the first half and AuthorityFor the second, so
 * the socket must already be connected. A failure in either half gives an empty XAuthority and no
 * error.
 */
#include "desktop/x_authority.h"

#include <X11/X.h>
#include <X11/Xauth.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>

namespace vortane {
namespace {

// The address as the authority file names it, and its family: a connection to this machine,
// over a local socket or its loopback, goes by the machine's host name.
struct Address {
  unsigned short family = FamilyLocal;
  std::string bytes;
};

std::optional<Address> PeerAddress(int fd) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return std::nullopt;
  Address address;
  if (peer.ss_family == AF_INET) {
    const in_addr& ip = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    if (ip.s_addr != htonl(INADDR_LOOPBACK)) {
      address = {FamilyInternet, std::string(reinterpret_cast<const char*>(&ip), sizeof ip)};
    }
  } else if (peer.ss_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    // An IPv4 peer on an IPv6 socket carries its address in bytes 12 to 15, so those four alone
    // are looked up, as for AF_INET.
    if (IN6_IS_ADDR_V4MAPPED(&ip)) {
      constexpr std::array<unsigned char, 4> kLoopback{127, 0, 0, 1};
      if (std::memcmp(ip.s6_addr + 12, kLoopback.data(), kLoopback.size()) != 0) {
        address = {FamilyInternet, std::string(reinterpret_cast<const char*>(ip.s6_addr) + 12, 4)};
      }
    } else if (!IN6_IS_ADDR_LOOPBACK(&ip)) {
      address = {FamilyInternet6, std::string(reinterpret_cast<const char*>(&ip), sizeof ip)};
    }
  } else if (peer.ss_family != AF_UNIX) {
    return std::nullopt;
  }
  if (address.family == FamilyLocal) {
    std::array<char, 256> host{};
    // The last byte stays zero, so even a name cut short is terminated.
    if (gethostname(host.data(), host.size() - 1) != 0) return std::nullopt;
    address.bytes = host.data();
  }
  return address;
}

}  // namespace

XAuthority AuthorityFor(int connected_fd, int display_number) {
  const std::optional<Address> address = PeerAddress(connected_fd);
  if (!address) return {};
  const std::string number = std::to_string(display_number);
  std::array<char, 19> cookie{"MIT-MAGIC-COOKIE-1"};
  std::array<char*, 1> names{cookie.data()};
  // 18, the name without its closing zero.
  const std::array<int, 1> lengths{static_cast<int>(cookie.size() - 1)};
  Xauth* entry = XauGetBestAuthByAddr(address->family, static_cast<unsigned>(address->bytes.size()),
                                      address->bytes.data(), static_cast<unsigned>(number.size()),
                                      number.data(), 1, names.data(), lengths.data());
  if (entry == nullptr) return {};
  // Copied by length, since the data is binary and may hold zero bytes, and before the entry is
  // freed.
  XAuthority authority{std::string(entry->name, entry->name_length),
                       std::string(entry->data, entry->data_length)};
  XauDisposeAuth(entry);
  return authority;
}

}  // namespace vortane
