/* Input as a person gives it, for the tries on KWin's Wayland session, and its idle notifications.
 *
 *   wayland-input keys KEY...   presses and lets go of each key in turn, where the compositor sends
 *                               its keyboard; KEY is a letter, Escape, Tab, Return, Super_L, or keys
 *                               held together ("Super_L+w")
 *   wayland-input move DX DY    moves the pointer by DX, DY
 *   wayland-input idle MS S     asks the compositor to say when the seat has had no input for MS
 *                               milliseconds; prints "idled after N ms" and then "resumed after N ms"
 *                               as it says so, waiting S seconds at most for each
 *
 * keys and move go through KWin's fake input (org_kde_kwin_fake_input), which KWin offers only to a
 * program whose desktop entry names it in X-KDE-Wayland-Interfaces: the tries write that entry for
 * this binary. idle uses ext-idle-notify-v1, as the app does. Fails (status 2) where the compositor
 * offers neither. Built by the tries with wayland-scanner's code of both protocols. */
#define _POSIX_C_SOURCE 200809L
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "ext-idle-notify-v1-client-protocol.h"
#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *fake;
static struct ext_idle_notifier_v1 *notifier;
static struct wl_seat *seat;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
    fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
  else if (strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
    notifier = wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1);
  else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}
static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}
static const struct wl_registry_listener registry_listener = {global, global_remove};

/* Linux input codes (linux/input-event-codes.h) of the keys the tries type, on a US layout. */
static int code_of(const char *key) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
  static const int letter_codes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  static const struct {
    const char *name;
    int code;
  } named[] = {{"Escape", 1}, {"Tab", 15}, {"Return", 28}, {"Super_L", 125}, {"Alt_L", 56},
               {"Control_L", 29}, {"Shift_L", 42}, {"F4", 62}};
  if (strlen(key) == 1 && strchr(letters, key[0])) return letter_codes[strchr(letters, key[0]) - letters];
  for (size_t i = 0; i < sizeof named / sizeof named[0]; ++i)
    if (strcmp(named[i].name, key) == 0) return named[i].code;
  return -1;
}

static void pause_ms(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

static long now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

/* "Super_L+w": each key pressed in turn, then let go in the reverse order. */
static int type_chord(struct wl_display *display, const char *chord) {
  int codes[4], count = 0;
  char copy[64];
  snprintf(copy, sizeof copy, "%s", chord);
  for (char *part = strtok(copy, "+"); part && count < 4; part = strtok(NULL, "+")) {
    codes[count] = code_of(part);
    if (codes[count] < 0) {
      fprintf(stderr, "wayland-input: no code for the key %s\n", part);
      return 1;
    }
    ++count;
  }
  for (int i = 0; i < count; ++i) {
    org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    wl_display_roundtrip(display);
    pause_ms(20);
  }
  for (int i = count - 1; i >= 0; --i) {
    org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)codes[i], WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(display);
    pause_ms(20);
  }
  return 0;
}

static long asked_at;
static int idled, resumed;
static void on_idled(void *data, struct ext_idle_notification_v1 *notification) {
  (void)data;
  (void)notification;
  idled = 1;
  printf("idled after %ld ms\n", now_ms() - asked_at);
  fflush(stdout);
}
static void on_resumed(void *data, struct ext_idle_notification_v1 *notification) {
  (void)data;
  (void)notification;
  resumed = 1;
  printf("resumed after %ld ms\n", now_ms() - asked_at);
  fflush(stdout);
}
static const struct ext_idle_notification_v1_listener idle_listener = {on_idled, on_resumed};

/* Dispatches the display's events until *flag is set or `seconds` pass. */
static int wait_for(struct wl_display *display, const int *flag, int seconds) {
  const long until = now_ms() + seconds * 1000L;
  while (!*flag) {
    const long left = until - now_ms();
    if (left <= 0) return 0;
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    wl_display_flush(display);
    struct pollfd fd = {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&fd, 1, (int)left) > 0) {
      wl_display_read_events(display);
      wl_display_dispatch_pending(display);
    } else {
      wl_display_cancel_read(display);
    }
  }
  return 1;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: wayland-input keys KEY... | move DX DY | idle MS SECONDS\n");
    return 1;
  }
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wayland-input: no compositor at WAYLAND_DISPLAY\n");
    return 2;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  int status = 0;
  if (strcmp(argv[1], "idle") == 0 && argc == 4) {
    if (!notifier || !seat) {
      fprintf(stderr, "wayland-input: the compositor offers no ext_idle_notifier_v1\n");
      return 2;
    }
    asked_at = now_ms();
    struct ext_idle_notification_v1 *notification =
        ext_idle_notifier_v1_get_idle_notification(notifier, (uint32_t)atoi(argv[2]), seat);
    ext_idle_notification_v1_add_listener(notification, &idle_listener, NULL);
    const int seconds = atoi(argv[3]);
    status = wait_for(display, &idled, seconds) && wait_for(display, &resumed, seconds) ? 0 : 1;
    ext_idle_notification_v1_destroy(notification);
  } else {
    if (!fake) {
      fprintf(stderr, "wayland-input: KWin's fake input is not offered to this program\n");
      return 2;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Norv's desktop tries", "Types and moves the pointer in the tries");
    if (strcmp(argv[1], "keys") == 0) {
      for (int i = 2; i < argc && status == 0; ++i) {
        status = type_chord(display, argv[i]);
        pause_ms(80);
      }
    } else if (strcmp(argv[1], "move") == 0 && argc == 4) {
      org_kde_kwin_fake_input_pointer_motion(fake, wl_fixed_from_int(atoi(argv[2])), wl_fixed_from_int(atoi(argv[3])));
    } else {
      fprintf(stderr, "wayland-input: unknown command %s\n", argv[1]);
      status = 1;
    }
    wl_display_roundtrip(display);
  }
  wl_display_disconnect(display);
  return status;
}
