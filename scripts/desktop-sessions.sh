#!/usr/bin/env bash
# The built app in real desktop sessions, with screenshots a person then looks at: a headless
# GNOME Shell on Wayland (its AppIndicator extension on; the app goes through Xwayland, as on
# Debian's GNOME) and KDE Plasma (kwin_x11 and plasmashell) on Xvfb, each light and dark. Run by
# hand after a dev build, never in CI; the pictures go to build/dev/test-output/desktop-sessions/.
#
#   bash scripts/desktop-sessions.sh [gnome|kde]...        (both when none is named)
#   bash scripts/desktop-sessions.sh tries [gnome|kde]...  the breaks' desktop forms tried for real:
#     the idle source, Do Not Disturb holding a due break, the keyboard during a break (begun with an
#     editor typed in: a native Wayland window on GNOME), a film keeping the session awake, a
#     laptop's sleep during a session, the status menu; a table of results, and screenshots in
#     build/dev/test-output/desktop-sessions/tries-*/ (TRIES="keyboard menu" runs only those of
#     idle, do_not_disturb, keyboard, film, sleep, menu)
#
# Needs (not in scripts/packages.txt; --no-install-recommends is enough): gnome-shell
# gnome-shell-extension-appindicator gjs (the shell's banners run in it) kwin-x11 plasma-workspace
# plasma-desktop breeze x11-apps x11-utils xdotool imagemagick libnotify-bin python3-gi; for the
# tries also libfaketime (the app's clock moved on to make a break due), xdg-desktop-portal-gnome
# (GNOME's Do Not Disturb reaches apps through the settings portal) and gnome-session-bin (its
# gnome-session-inhibit, the film player's inhibitor on GNOME).
# Each session has a temporary HOME and XDG folders, which the app shares (there it reads the
# desktop's light or dark look, as in a real session), its own session bus (dbus-run-session) and,
# for GNOME Shell, a bus standing for the system bus; the app gets a daemon socket where nothing
# listens, so it changes nothing on this machine. The app is driven as a user and a desktop drive it: real
# pointer clicks on the tray icon, and the desktop's menu events (com.canonical.dbusmenu) for items.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo=$PWD
app=$repo/build/dev/bin/Norv
out=${OUT:-$repo/build/dev/test-output/desktop-sessions}
size=1366x768
helpers=$repo/scripts/desktop-sessions
# shellcheck source=desktop-sessions/tries.sh
source "$helpers/tries.sh"

log() { printf '%s %s\n' "$(date -u +%T)" "$*" >&2; }
wait_for() {  # wait_for SECONDS COMMAND...: true once COMMAND succeeds
  local until=$((SECONDS + $1))
  shift
  while ((SECONDS < until)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.3; done
  return 1
}

# --- The app ----------------------------------------------------------------------------------

# A home where the introduction is done and the service's install put off, with one 45-minute
# session that blocks nothing (no daemon runs) and shows the countdown panel, and 5-minute breaks.
make_app_home() {
  local home=$1
  mkdir -p "$home/.config/group.com.brindlelabs.norv" "$home/.local/share/com.brindlelabs.norv"
  printf '{"has_completed_onboarding":true,"postpone_daemon_installation":true}\n' \
    >"$home/.config/group.com.brindlelabs.norv/defaults.json"
  cp "$helpers/settings.json" "$home/.local/share/com.brindlelabs.norv/.settings.json"
  # No request leaves the machine.
  printf '{"API_URL":"http://127.0.0.1:9","NEW_API_URL":"http://127.0.0.1:9","ANALYTICS_TOKEN":"",%s}\n' \
    '"ANALYTICS_ENDPOINT":"","TROUBLESHOOTING_CODE":"TEST"' >"$home/config.json"
}

# launch_app HOME VAR=VALUE...: the app in the background with its own home and the session's
# runtime folder; its log goes to HOME/app.log.
launch_app() {
  local home=$1
  shift
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" \
    NORV_DAEMON_SOCKET="$home/no-daemon.sock" NORV_CONFIG_FILE="$home/config.json" QT_FORCE_STDERR_LOGGING=1 \
    "$@" "$app" >>"$home/app.log" 2>&1 </dev/null &
  app_pid=$!
}
# Quits the app from its menu, closes the other windows, and starts the app again.
restart_app() {
  menu click "Quit" || true
  # During a break the app may stay: then SIGTERM, as the session's end sends it, and SIGKILL.
  if ! wait_for 10 bash -c "! kill -0 $app_pid"; then
    log "the app did not quit from its menu"
    kill "$app_pid" 2>/dev/null || true
    wait_for 10 bash -c "! kill -0 $app_pid" || { log "the app did not end on SIGTERM"; kill -9 "$app_pid" || true; }
  fi
  kill "${other_pids[@]}" 2>/dev/null || true
  other_pids=()
  mv "$1/app.log" "$1/app-first-run.log"
  launch_app "$@"
  wait_for 60 app_says "$1" "Status menu: full"
  wait_for 30 menu item
}
# Another application's banner, as a mail client would send it.
banner() {
  timeout 10 notify-send -a Mail "Anna Berg" "Are you free for a call at three? I have the figures for March." \
    || log "no banner: the desktop's notification service did not answer"
}
app_says() { grep -qF -- "$2" "$1/app.log"; }
menu() { /usr/bin/python3 "$helpers/menu.py" "$@"; }

# Another application's window: window.py TITLE [maximized], GTK, native on Wayland.
other_window() { /usr/bin/python3 "$helpers/window.py" "$@" >/dev/null 2>&1 </dev/null & other_pids+=($!); }

# --- GNOME Shell ------------------------------------------------------------------------------

shell_eval() {  # the shell's JavaScript, in the shell (the session runs in unsafe mode)
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1")
  [[ $reply == "(true, "* ]] || { log "eval failed: $reply"; return 1; }
  reply=${reply#(true, \'}
  reply=${reply%\')}
  printf '%s\n' "${reply//\"/}"
}
gnome_shot() {
  sleep "${2:-1}"
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$shots/$1.png" >/dev/null
  log "$shots/$1.png"
}
# A real pointer click through the shell's virtual input: gnome_click X Y [1|3]
gnome_click() {
  shell_eval "const C = imports.gi.Clutter, G = imports.gi.GLib;
    global._shotsPointer ??= C.get_default_backend().get_default_seat()
      .create_virtual_device(C.InputDeviceType.POINTER_DEVICE);
    const p = global._shotsPointer;
    p.notify_absolute_motion(G.get_monotonic_time(), $1, $2);
    p.notify_button(G.get_monotonic_time(), ${3:-1}, C.ButtonState.PRESSED);
    p.notify_button(G.get_monotonic_time() + 50000, ${3:-1}, C.ButtonState.RELEASED); 'ok'" >/dev/null
}
gnome_pointer_to() {
  shell_eval "global._shotsPointer?.notify_absolute_motion(imports.gi.GLib.get_monotonic_time(), $1, $2); 'ok'" >/dev/null
}
# The centre of the app's icon in the top bar, "X Y".
gnome_indicator() {
  shell_eval "const e = Object.entries(Main.panel.statusArea).find(([k]) => k.startsWith('appindicator'));
    if (!e) throw new Error('no indicator');
    const [x, y] = e[1].get_transformed_position(), [w, h] = e[1].get_transformed_size();
    \`\${Math.round(x + w / 2)} \${Math.round(y + h / 2)}\`"
}
gnome_close_menus() { shell_eval "Main.panel.menuManager.activeMenu?.close(); 'ok'" >/dev/null; }
gnome_close_window() {  # the app's windows of X11 class $1
  shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_wm_class() === '$1')
    .forEach(w => w.delete(global.get_current_time())); 'ok'" >/dev/null
}

# GNOME Shell up on the session's bus, and the app's environment in gnome_env (DISPLAY is Xwayland's).
gnome_up() {
  local look=$1 home=$2
  unset DISPLAY WAYLAND_DISPLAY
  # An extension of the session's own puts the shell in unsafe mode: Eval and the screenshot
  # interface answer a script.
  local ext=$XDG_DATA_HOME/gnome-shell/extensions/shots@norv.test
  mkdir -p "$ext"
  printf '{"uuid":"shots@norv.test","name":"shots","description":"Lets the screenshot script drive the shell","shell-version":["43"]}\n' >"$ext/metadata.json"
  printf 'function init() { return { enable() { global.context.unsafe_mode = true; }, disable() {} }; }\n' \
    >"$ext/extension.js"
  gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com', 'shots@norv.test']"
  gsettings set org.gnome.shell welcome-dialog-last-shown-version '999'
  gsettings set org.gnome.desktop.interface color-scheme "$([[ $look == dark ]] && echo prefer-dark || echo default)"
  # The shell asks logind on the system bus; a bus of its own stands for it.
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$home/system-bus" 4>"$home/system-bus.pid"
  export DBUS_SYSTEM_BUS_ADDRESS; DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$home/system-bus")
  [[ $(stat -c %a /tmp/.X11-unix 2>/dev/null || echo 1777) == 1777 ]] \
    || log "/tmp/.X11-unix is not mode 1777: Mutter refuses to start Xwayland (chmod 1777 /tmp/.X11-unix)"
  local started=$SECONDS
  MUTTER_DEBUG=${MUTTER_DEBUG:-} gnome-shell --headless --wayland --virtual-monitor "$size" >"$home/shell.log" 2>&1 </dev/null &
  shell_pid=$!
  wait_for 90 shell_eval 1 || { log "GNOME Shell did not start"; tail -20 "$home/shell.log" >&2; return 1; }
  wait_for 30 grep -q 'Using public X11 display' "$home/shell.log"
  local display
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$home/shell.log" | head -1)
  log "GNOME Shell up in $((SECONDS - started)) s, Xwayland $display"
  sleep 3
  # Clear the startup overview and the shell's own "unsafe mode" banner.
  shell_eval "Main.overview.hide(); Main.messageTray.getSources().forEach(s => s.destroy()); 'ok'" >/dev/null

  make_app_home "$home"
  # The cookie Xwayland asks of its clients.
  export XAUTHORITY; XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -1)
  gnome_env=(DISPLAY="$display" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME)
  gnome_display=$display
  # As gnome-session does: the services the bus starts from now on (the portals) reach the shell.
  dbus-update-activation-environment WAYLAND_DISPLAY=wayland-0 DISPLAY="$display" XAUTHORITY="$XAUTHORITY"
}
gnome_down() {
  menu click "Quit" || true
  sleep 1
  kill "${other_pids[@]}" "$app_pid" 2>/dev/null || true
  kill "$shell_pid" "$(cat "$1/system-bus.pid")" 2>/dev/null || true
  wait "$shell_pid" 2>/dev/null || true
}

gnome_inside() {  # runs on the session's own bus
  local look=$1 home=$2
  gnome_up "$@" || return 1
  local display=$gnome_display env=("${gnome_env[@]}")
  launch_app "$home" "${env[@]}"
  wait_for 60 gnome_indicator || { log "no tray icon"; tail -20 "$home/app.log" >&2; }
  wait_for 30 app_says "$home" "Status menu: full"
  local xy
  read -r -a xy <<<"$(gnome_indicator)"
  gnome_pointer_to 683 400
  gnome_shot tray 2
  convert "$shots/tray.png" -crop 400x32+966+0 +repage -scale 300% "$shots/tray-zoom.png"

  gnome_click "${xy[0]}" "${xy[1]}" 3
  gnome_shot tray-menu
  gnome_close_menus
  gnome_click "${xy[0]}" "${xy[1]}" 1
  gnome_shot tray-left-click 2
  gnome_close_menus

  # The settings window: the menu's Settings, as the desktop sends its click.
  menu click "Settings"
  gnome_shot settings-window 2
  gnome_close_window Norv

  export GDK_BACKEND=wayland DISPLAY="$display" WAYLAND_DISPLAY=wayland-0
  # A break, and windows opened over its overlay: a native Wayland one and an X11 one.
  menu click "Start break"
  gnome_shot break-overlay 3
  other_window "Opened during the break"
  xlogo -geometry 300x200+100+100 >/dev/null 2>&1 </dev/null &
  other_pids+=($!)
  gnome_shot break-overlay-window-over 3
  restart_app "$home" "${env[@]}"

  # A session, under a maximized window whose title bar lies where the panel may go, and another
  # application's banner while it runs.
  other_window "Quarterly report — notes.txt" maximized
  sleep 2
  menu click "Start session" "Writing"
  gnome_shot countdown-panel 10
  banner
  gnome_shot notification-with-countdown 1
  gnome_shot notification-with-countdown-later 3
  gnome_down "$home"
}

# --- KDE Plasma -------------------------------------------------------------------------------

kde_shot() {
  sleep "${2:-1}"
  xwd -root -silent | convert xwd:- "$shots/$1.png"
  log "$shots/$1.png"
}
kde_click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

# Plasma up on the session's bus and Xvfb, and the app's environment in kde_env.
kde_up() {
  local look=$1 home=$2
  if [[ $look == dark ]]; then
    mkdir -p "$XDG_CONFIG_HOME"
    cp /usr/share/color-schemes/BreezeDark.colors "$XDG_CONFIG_HOME/kdeglobals"
    kwriteconfig5 --file kdeglobals --group General --key ColorScheme BreezeDark
    kwriteconfig5 --file kdeglobals --group KDE --key LookAndFeelPackage org.kde.breezedark.desktop
    kwriteconfig5 --file plasmarc --group Theme --key name breeze-dark
  fi
  local started=$SECONDS
  # Not composited: on Xvfb (llvmpipe) kwin_x11 does not turn compositing on even when asked, and
  # xwd shows what the windows drew. Plasma's translucent panel and banners draw blank after a
  # while there: judge them from the first screenshots.
  KWIN_COMPOSE=N kwin_x11 >"$home/kwin.log" 2>&1 </dev/null &
  kded5 >"$home/kded.log" 2>&1 </dev/null &
  # Qt Quick's software renderer: Xvfb has no GPU.
  QT_QUICK_BACKEND=software plasmashell >"$home/plasma.log" 2>&1 </dev/null &
  wait_for 90 gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    || { log "Plasma did not start"; tail -20 "$home/plasma.log" >&2; return 1; }
  wait_for 30 gdbus introspect --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications
  log "Plasma up in $((SECONDS - started)) s"
  sleep 6
  xdotool mousemove 683 300
  kde_shot before-app 0
  make_app_home "$home"
  kde_env=(XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5)
}
# After the app's launch: its icon in the panel, found where the panel changed when it came.
kde_find_icon() {
  wait_for 60 app_says "$1" "Status menu: full"
  wait_for 30 menu item
  kde_shot tray 3
  convert "$shots/tray.png" -crop 400x44+966+724 +repage -scale 300% "$shots/tray-zoom.png"
  local box
  box=$(convert "$shots/before-app.png" "$shots/tray.png" -crop 1366x44+0+724 +repage -compose difference \
    -composite -threshold 3% -trim -format '%w %h %X %Y' info:)
  log "tray change: $box"
  local w h x y
  read -r w h x y <<<"$box"
  icon_x=$((x + 11)) icon_y=746
}

kde_inside() {
  local look=$1 home=$2
  kde_up "$@" || return 1
  local env=("${kde_env[@]}")
  launch_app "$home" "${env[@]}"
  kde_find_icon "$home"
  kde_click "$icon_x" "$icon_y" 3
  kde_shot tray-menu 2
  xdotool key Escape
  kde_click "$icon_x" "$icon_y" 1
  kde_shot tray-left-click 2
  xdotool key Escape

  menu click "Settings"
  kde_shot settings-window 2
  xdotool search --onlyvisible --class '^Norv$' windowactivate --sync key --clearmodifiers alt+F4 2>/dev/null || true

  export GDK_BACKEND=x11
  menu click "Start break"
  kde_shot break-overlay 3
  other_window "Opened during the break"
  xlogo -geometry 300x200+100+100 >/dev/null 2>&1 </dev/null &
  other_pids+=($!)
  kde_shot break-overlay-window-over 3
  restart_app "$home" "${env[@]}"

  other_window "Quarterly report — notes.txt" maximized
  sleep 2
  menu click "Start session" "Writing"
  kde_shot countdown-panel 10
  banner
  kde_shot notification-with-countdown 1
  kde_shot notification-with-countdown-later 3
  menu click "Quit" || true
  sleep 1
  kill "${other_pids[@]}" "$app_pid" 2>/dev/null || true
}

# --- A session: its folders, its bus, its processes ---------------------------------------------

# Ends what a session left behind: the processes that carry its temporary HOME.
end_leftovers() {
  local pid
  for pid in $(grep -lzF "HOME=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
    [[ $pid != "$$" ]] && kill "$pid" 2>/dev/null || true
  done
}

run_session() {  # run_session inside|tries gnome|kde light|dark
  local mode=$1 desktop=$2 look=$3 work display=
  work=$(mktemp -d "/tmp/norv-$desktop-$look.XXXXXX")
  mkdir -p "$work/run" && chmod 700 "$work/run"
  shots=$out/$desktop-$look
  [[ $mode == tries ]] && shots=$out/tries-$desktop
  rm -rf "$shots" && mkdir -p "$shots"
  local xvfb=
  local env=(HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/.config"
    XDG_DATA_HOME="$work/.local/share" XDG_CACHE_HOME="$work/.cache" XDG_STATE_HOME="$work/.local/state")
  if [[ $desktop == kde ]]; then
    for display in $(seq 140 199); do [[ -e /tmp/.X11-unix/X$display ]] || break; done
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 </dev/null &
    xvfb=$!
    wait_for 20 xdpyinfo -display ":$display"
    env+=(DISPLAY=":$display" XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true
      KDE_SESSION_VERSION=5)
  else
    env+=(XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME)
  fi
  log "$desktop $look: $work"
  local started=$SECONDS
  env "${env[@]}" shots="$shots" dbus-run-session -- bash "$repo/scripts/desktop-sessions.sh" --$mode "$desktop" "$look" "$work" \
    >"$work/session.log" 2>&1 </dev/null || log "$desktop $look failed: see $work/session.log"
  end_leftovers "$work"
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  cp "$work"/app*.log "$shots/" 2>/dev/null || true
  grep -v 'fd limit' "$work/session.log" >"$shots/session.log" || true
  log "$desktop $look: $((SECONDS - started)) s, $(ls "$shots"/*.png 2>/dev/null | wc -l) screenshots in $shots"
  [[ -n ${KEEP:-} ]] || rm -rf "$work"
}

# The whole file is read before anything runs: editing it meanwhile changes nothing.
main() {
  if [[ ${1:-} == --inside || ${1:-} == --tries ]]; then
    other_pids=()
    "$2_${1#--}" "$3" "$4"
    exit
  fi
  local mode=inside
  if [[ ${1:-} == tries ]]; then
    mode=tries
    shift
  fi

  for tool in gnome-shell kwin_x11 plasmashell Xvfb xwd convert xdotool notify-send xlogo; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (see the packages at the top)" >&2; exit 1; }
  done
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  cmake --build --preset dev -j2 --target Norv
  desktops=("$@")
  ((${#desktops[@]})) || desktops=(gnome kde)
  looks=(${LOOKS:-light dark})
  [[ $mode == tries ]] && looks=(light)
  for desktop in "${desktops[@]}"; do
    for look in "${looks[@]}"; do run_session "$mode" "$desktop" "$look"; done
  done
  if [[ $mode == tries ]]; then
    for desktop in "${desktops[@]}"; do cat "$out/tries-$desktop/results.txt" 2>/dev/null; done
  fi
  echo "screenshots in $out"
}
main "$@"; exit
