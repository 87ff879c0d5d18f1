/*
 * Forks a child that puts a seccomp filter on itself and sends the filter's listener to the parent
 * over a socket pair; the parent then releases the held calls one by one and kills the child at
 * the chosen one. The filter must be in place before the work starts, and only in the child, since
 * a process cannot take it off again.
 */
#include "support/kill_at_name_change.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "the architecture of the seccomp filter is not known"
#endif

// Every call that gives a file a name, moves one or takes one away.
std::vector<int> nameChangingCalls() {
  // The older calls exist on x86_64 but not on aarch64, so the list has eight entries on the first
  // and four on the second.
  return {
#ifdef __NR_link
      __NR_link,
#endif
#ifdef __NR_rename
      __NR_rename,
#endif
#ifdef __NR_unlink
      __NR_unlink,
#endif
#ifdef __NR_rmdir
      __NR_rmdir,
#endif
      __NR_linkat, __NR_renameat, __NR_renameat2, __NR_unlinkat,
  };
}

// Installs the filter in the calling process; the file descriptor on which
// its held calls arrive, or -1.
int holdNameChanges() {
  // Call numbers differ between architectures, so the filter compares the architecture first and
  // reads `nr` only when it matches.
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const std::vector<int> calls = nameChangingCalls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // Jumps over the other comparisons and the allowing return to the hold.
    const auto toHold = static_cast<unsigned char>(calls.size() - i);
    // With eight calls the first comparison jumps 8 instructions (seven comparisons and the
    // allowing return) and the last jumps 1. Without a match the next comparison runs.
    filter.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[i]), toHold, 0));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Without this the kernel refuses a filter from a process that lacks privileges.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return static_cast<int>(
      syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

bool sendDescriptor(int socket, int fd) {
  // On a stream socket a descriptor travels only along with ordinary data, hence the one byte.
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof fd)] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof fd);
  std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  return sendmsg(socket, &message, 0) == 1;
}

int receiveDescriptor(int socket) {
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  // When the child exits without sending, its end closes and this reads 0 bytes, so the caller
  // gets -1 instead of waiting forever.
  if (recvmsg(socket, &message, 0) != 1) return -1;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  if (header == nullptr || header->cmsg_type != SCM_RIGHTS) return -1;
  int fd = -1;
  std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
  return fd;
}

// Lets the held calls go until the `change`-th, at which the child is
// killed. The child has been waited for when this returns, unless it could
// not be watched.
std::optional<bool> watch(pid_t child, int listener, int change, bool& reaped) {
  for (int seen = 0;;) {
    pollfd ready{listener, POLLIN, 0};
    // The 100 ms limit lets the loop reach waitpid regularly, so a child that ends without another
    // name change is noticed.
    const int polled = poll(&ready, 1, 100);
    if (polled < 0 && errno != EINTR) return std::nullopt;
    // The kernel rejects a receive buffer that is not zeroed, so it is made anew for each round.
    seccomp_notif held{};
    if (polled > 0 && (ready.revents & POLLIN) != 0 &&
        ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &held) == 0) {
      // The call is still held here, so for `change` 2 the first change is on disk and the second
      // is not.
      if (++seen == change) {
        kill(child, SIGKILL);
        reaped = waitpid(child, nullptr, 0) == child;
        return true;
      }
      seccomp_notif_resp goOn{};
      goOn.id = held.id;
      // The kernel carries out the call itself, and the child sees its ordinary result.
      goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
      continue;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      reaped = true;
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
      return std::nullopt;
    }
  }
}

}  // namespace

std::optional<bool> inChildKilledAtNameChange(int change, const std::function<void()>& work) {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(sockets[0]);
    const int listener = holdNameChanges();
    if (listener < 0 || !sendDescriptor(sockets[1], listener)) _exit(3);
    close(listener);
    close(sockets[1]);
    work();
    // _exit skips the exit handlers and the buffered output copied from the parent.
    _exit(0);
  }
  // The parent must drop its copy of the child's end, or a child that fails early would never show
  // as end of file.
  close(sockets[1]);
  const int listener = receiveDescriptor(sockets[0]);
  close(sockets[0]);
  bool reaped = false;
  std::optional<bool> killed;
  if (listener >= 0) {
    killed = watch(child, listener, change, reaped);
    close(listener);
  }
  // A child already waited for must not be killed again, as its process id may belong to another
  // process by now.
  if (!reaped) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return killed;
}

}  // namespace testing_support
