# The breaks' desktop forms tried in a real session, sourced by desktop-sessions.sh (tries mode).
# Each desktop gives: d_input (a pointer move), d_keys KEYSYM... (typed into whatever has the
# keyboard), d_dnd on|off, d_film on|off (a player keeps the session awake), d_sleep|d_wake
# (logind's PrepareForSleep, where the session has a logind of its own), d_focus (the focused
# window's title), d_shot NAME, d_menu_shot NAME.
# Results go to $shots/results.txt, one "desktop | try | result" a line.

result() {  # result TRY TEXT
  printf '%-13s | %-26s | %s\n' "$desktop_name" "$1" "$2" | tee -a "$shots/results.txt" >&2
}

# The app with its wall clock behind a file (libfaketime): the tries move it an hour on to make a
# break due at once. Timers and the steady clock stay real.
faketime_lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
launch_tries_app() {
  local home=$1
  shift
  /usr/bin/python3 - "$home/.local/share/com.brindlelabs.norv/.settings.json" <<'EOF'
import json, sys
path = sys.argv[1]
settings = json.load(open(path))
# Breaks on, a minute long: an absence of a minute counts as one.
settings["breakSettings"].update(isEnabled=True, breakDurationInSeconds=60, intervalBetweenBreaksInSeconds=3600)
json.dump(settings, open(path, "w"), indent=2)
EOF
  clock_offset=0
  printf '+0\n' >"$home/faketime"
  launch_app "$home" "$@" LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$home/faketime" \
    FAKETIME_CACHE_DURATION=1 FAKETIME_DONT_FAKE_MONOTONIC=1
}
# Moves the app's wall clock on by $2 seconds (a due break, a sleep's hour).
clock_on() {
  clock_offset=$((clock_offset + $2))
  printf '+%s\n' "$clock_offset" >"$1/faketime"
}
log_count() { grep -cF -- "$2" "$1/app.log" || true; }
log_line() { grep -m1 -F -- "$2" "$1/app.log" | sed 's/^.*\] *//; s/^[^:]*: //' | cut -c1-90; }
# Seconds until the app's log says $2, or "" after $3 seconds.
seconds_until() {
  local home=$1 text=$2 until=$((SECONDS + $3)) from=$SECONDS
  while ((SECONDS < until)); do
    app_says "$home" "$text" && { echo $((SECONDS - from)); return 0; }
    sleep 0.5
  done
  return 1
}
idle_of() { /usr/bin/python3 "$helpers/idle.py" "$1" 2>/dev/null; }

try_idle() {
  local home=$1 line source
  if ! wait_for 50 app_says "$home" "Idle time from" && ! app_says "$home" "No idle time"; then
    result "idle source" "no log line in 50 s"
    return
  fi
  line=$(log_line "$home" "Idle time from")
  [[ -n $line ]] || line=$(log_line "$home" "No idle time")
  result "idle source (app's log)" "$line"
  local answers=()
  for source in mutter screensaver x11; do
    if idle_of "$source" >/dev/null; then answers+=("$source"); fi
  done
  result "idle sources answering" "${answers[*]:-none}"
  case $line in
    *"Mutter's"*) source=mutter ;;
    *"session's screen saver"*) source=screensaver ;;
    *"X server"*) source=x11 ;;
    *) return ;;
  esac
  d_input
  sleep 1
  local a b c
  a=$(idle_of "$source")
  sleep 6
  b=$(idle_of "$source")
  d_input
  sleep 0.5
  c=$(idle_of "$source")
  local verdict=wrong
  ((b - a >= 5000 && c < 2000)) && verdict=ok
  result "idle grows, input resets" "$verdict: ${a} ms, 6 s later ${b} ms, after a pointer move ${c} ms"
  # Away for more than a break's minute, across at least one of the app's 30-second reads; then back.
  local until=$((SECONDS + 150))
  while ((SECONDS < until)) && (($(idle_of "$source") < 95000)); do sleep 2; done
  local away
  away=$(idle_of "$source")
  d_input
  local took
  if took=$(seconds_until "$home" "that was a break" 45); then
    result "away counts as a break" "ok: $((away / 1000)) s away, $(log_line "$home" "that was a break") (${took} s after input)"
  else
    result "away counts as a break" "NO: $((away / 1000)) s away, no log line 45 s after input"
  fi
}

# Input every few seconds, as someone at the computer makes: a due break is shown to someone there.
keep_active() {
  while true; do
    d_input
    sleep 4
  done
}

try_do_not_disturb() {
  local home=$1 active took
  d_dnd on
  keep_active >/dev/null 2>&1 &
  active=$!
  sleep 5
  # An hour on: the break is due at the app's next tick.
  clock_on "$home" 3600
  if took=$(seconds_until "$home" "A break waits" 60); then
    result "DND: due break waits" "ok: $(log_line "$home" "A break waits") (${took} s)"
    result "DND: sources (app's log)" "$(grep -F "Do Not Disturb from" "$home/app.log" | sed 's/^.*Do Not Disturb from //' | paste -sd ';')"
    sleep 20
    result "DND: 20 s later" "$(app_says "$home" "A break started" && echo "NO: the break started" || echo "ok: still waits")"
  else
    result "DND: due break waits" "NO: $(app_says "$home" "A break started" && echo "the break started" || echo "no log line") in 60 s"
  fi
  d_dnd off
  if took=$(seconds_until "$home" "A break started" 120); then
    result "DND off: break comes" "ok: ${took} s after DND went off"
  else
    result "DND off: break comes" "NO: no break 120 s after DND went off"
  fi
  kill "$active" 2>/dev/null
  wait "$active" 2>/dev/null || true
}

try_keyboard() {
  local home=$1
  app_says "$home" "A break started" || {
    menu click "Start break"
    wait_for 20 app_says "$home" "A break started" || { result "keyboard" "no break to try it in"; return; }
  }
  sleep 2
  d_shot break-overlay
  result "break: focus at start" "$(d_focus)"
  # The editor had the keyboard when the break began (a native Wayland window on GNOME).
  d_keys a b c
  sleep 1
  local typed
  typed=$(tr '\n' ' ' <"$home/editor-keys.txt" 2>/dev/null)
  result "break: keys a b c at start" "$([[ -z $typed ]] && echo "ok: none reached the editor" || echo "REACHED the editor: $typed")"
  other_window "Opened during the break" --keys "$home/keys.txt"
  sleep 4
  result "break: focus, window opened" "$(d_focus)"
  d_keys a b c
  sleep 1
  d_shot break-window-opened-keys-typed
  local got
  got=$(tr '\n' ' ' <"$home/keys.txt" 2>/dev/null)
  result "break: keys a b c" "$([[ -z $got ]] && echo "ok: none reached the other window" || echo "REACHED the other window: $got")"
  if [[ $desktop_name == gnome* ]]; then
    : >"$home/keys.txt"
    d_keys Super_L
    sleep 1.5
    result "break: Super" "overview $(shell_eval "Main.overview.visible ? 'opened' : 'stayed closed'")"
    d_keys x y z
    sleep 1
    d_shot break-super-typed
    result "break: keys x y z after Super" "search field: '$(shell_eval "Main.overview.searchEntry.get_text()")'; other window: '$(tr '\n' ' ' <"$home/keys.txt")'"
    d_keys Escape
    sleep 1
    shell_eval "Main.overview.hide(); 'ok'" >/dev/null
    sleep 2
    result "break: focus, overview closed" "$(d_focus)"
    : >"$home/keys.txt"
    d_keys d e f
    sleep 1
    d_shot break-after-overview-keys-typed
    got=$(tr '\n' ' ' <"$home/keys.txt")
    result "break: keys d e f then" "$([[ -z $got ]] && echo "ok: none reached the other window" || echo "REACHED the other window: $got")"
    # The other window chosen in the overview, as a click on its picture there does.
    d_keys Super_L
    sleep 1.5
    shell_eval "Main.activateWindow(global.get_window_actors().map(a => a.meta_window)
      .find(w => w.get_title() === 'Opened during the break')); 'ok'" >/dev/null
    sleep 2
    result "break: window chosen in overview" "focus then: $(d_focus)"
    : >"$home/keys.txt"
    d_keys g h i
    sleep 1
    d_shot break-window-chosen-keys-typed
    got=$(tr '\n' ' ' <"$home/keys.txt")
    result "break: keys g h i then" "$([[ -z $got ]] && echo "ok: none reached the other window" || echo "REACHED the other window: $got")"
  fi
  sleep 1
  result "break: focus after the tries" "$(d_focus)"
  result "break: app took it back" "$(grep -cE "The activation left|handed the keyboard away" "$home/app.log") time(s) (log)"
  local took
  if took=$(seconds_until "$home" "The break ended" 90); then
    result "break ends" "ok (${took} s later)"
  else
    result "break ends" "NO: not within 90 s"
  fi
  kill "${other_pids[@]}" 2>/dev/null || true
  other_pids=()
}

# A film: a player keeps the session awake. Watching without input for longer than a break is no
# time away; a break falling due meanwhile waits for the film's end.
try_film() {
  local home=$1 breaksBefore took
  d_film on
  sleep 2
  result "film: source (app's log)" "$(grep -F "keeping the session awake from" "$home/app.log" | head -1 |
    sed 's/^.*awake from //')"
  # Past a break's minute without input, over at least two of the app's 30-second reads.
  breaksBefore=$(log_count "$home" "that was a break")
  sleep 100
  d_input
  sleep 40
  if (($(log_count "$home" "that was a break") > breaksBefore)); then
    result "film: 100 s without input" "NO: counted as a break"
  else
    result "film: 100 s without input" "ok: not counted as a break"
  fi
  local active started
  keep_active >/dev/null 2>&1 &
  active=$!
  sleep 3
  started=$(log_count "$home" "A break started")
  clock_on "$home" 3600
  if took=$(seconds_until "$home" "program keeps the session awake" 60); then
    result "film: due break waits" "ok (${took} s)"
    sleep 20
    if (($(log_count "$home" "A break started") > started)); then
      result "film: 20 s later" "NO: the break started"
    else
      result "film: 20 s later" "ok: still waits"
    fi
  else
    result "film: due break waits" "NO: no log line in 60 s"
  fi
  d_film off
  local before
  before=$(log_count "$home" "A break started")
  local until=$((SECONDS + 120))
  while ((SECONDS < until)) && (($(log_count "$home" "A break started") <= before)); do sleep 1; done
  if (($(log_count "$home" "A break started") > before)); then
    result "film off: break comes" "ok: $((120 - (until - SECONDS))) s after the film's end"
  else
    result "film off: break comes" "NO: none in 120 s"
  fi
  kill "$active" 2>/dev/null
  wait "$active" 2>/dev/null || true
  wait_for 90 bash -c "(( \$(grep -cF 'The break ended' '$home/app.log') >= \$(grep -cF 'A break started' '$home/app.log') ))"
}

# A laptop's sleep during a session whose end passes meanwhile: it ends at the wake.
try_sleep() {
  local home=$1 took
  menu click "Start session" "Writing"
  wait_for 20 app_says "$home" "Deep work session has started." || { result "sleep" "no session to try it in"; return; }
  d_shot session-before-sleep
  d_sleep
  clock_on "$home" 3600
  # The app reads the moved clock within a second (FAKETIME_CACHE_DURATION).
  sleep 2
  d_wake
  if took=$(seconds_until "$home" "Deep work session has stopped." 30); then
    result "sleep: session ends at the wake" "ok (${took} s): $(log_line "$home" "passed while the machine slept")"
  else
    result "sleep: session ends at the wake" "NO: still running 30 s after the wake"
  fi
  d_shot session-after-sleep
}

try_menu() {
  local home=$1
  d_menu_shot status-menu
  menu click "Pause breaks" "For 1 hour" || true
  if wait_for 10 app_says "$home" "Breaks paused for"; then
    result "Pause breaks, 1 hour" "ok: $(log_line "$home" "Breaks paused for")"
  else
    result "Pause breaks, 1 hour" "NO: no log line"
  fi
  d_menu_shot status-menu-paused
  # Until tomorrow, asked at 23:30: the night through, to the next morning. The clock moved on
  # while paused (a jump made any break due at once), and the pause over at its next check.
  printf '@%s 23:30:00\n' "$(date +%F)" >"$home/faketime"
  wait_for 70 app_says "$home" "The pause of the breaks is over"
  sleep 2
  local before
  before=$(log_count "$home" "Breaks paused for")
  menu click "Pause breaks" "Until tomorrow" || true
  wait_for 10 bash -c "(( \$(grep -cF 'Breaks paused for' '$home/app.log') > $before ))"
  result "Until tomorrow, at 23:30" "$(grep -F "Breaks paused for" "$home/app.log" | tail -1 | sed 's/^.*Breaks paused for/paused for/')"
  d_menu_shot status-menu-until-tomorrow
}

run_tries() {
  local home=$1
  # A try that finds nothing still leaves the others to run.
  set +e
  : >"$shots/results.txt"
  local try
  # TRIES names some of them (TRIES=keyboard), in this order; all when unset.
  # An editor has the keyboard, as when someone writes: a native Wayland window on GNOME.
  : >"$home/editor-keys.txt"
  other_window "Editor — notes.txt" --keys "$home/editor-keys.txt"
  sleep 3
  result "editor opened, focus" "$(d_focus)"
  for try in ${TRIES:-idle do_not_disturb keyboard film sleep menu}; do "try_$try" "$home"; done
}

# --- GNOME Shell ------------------------------------------------------------------------------

gnome_tries() {
  local look=$1 home=$2
  desktop_name="gnome wayland"
  gnome_up "$@" || return 1
  d_input() {
    shell_eval "const C = imports.gi.Clutter, G = imports.gi.GLib;
      global._shotsPointer ??= C.get_default_backend().get_default_seat()
        .create_virtual_device(C.InputDeviceType.POINTER_DEVICE);
      global._shotsPointer.notify_relative_motion(G.get_monotonic_time(), global._step = -(global._step || 3), 0); 'ok'" \
      >/dev/null
  }
  d_keys() {
    local key
    for key in "$@"; do
      shell_eval "const C = imports.gi.Clutter, G = imports.gi.GLib;
        global._shotsKeyboard ??= C.get_default_backend().get_default_seat()
          .create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE);
        const k = global._shotsKeyboard, t = G.get_monotonic_time();
        k.notify_keyval(t, C.KEY_$key, C.KeyState.PRESSED);
        k.notify_keyval(t + 20000, C.KEY_$key, C.KeyState.RELEASED); 'ok'" >/dev/null
      sleep 0.1
    done
  }
  d_dnd() { gsettings set org.gnome.desktop.notifications show-banners "$([[ $1 == on ]] && echo false || echo true)"; }
  # GNOME's own client holds an idle inhibitor, as a player does (against the stand-in for
  # gnome-session's inhibitors: the session runs GNOME Shell alone).
  d_film() {
    if [[ $1 == on ]]; then
      gnome-session-inhibit --inhibit idle --reason "Playing a film" sleep 100000 >/dev/null 2>&1 &
      film_pid=$!
    else
      kill "$film_pid" 2>/dev/null || true
    fi
  }
  d_sleep() { kill -USR1 "$logind_pid"; }
  d_wake() { kill -USR2 "$logind_pid"; }
  d_focus() { shell_eval "global.display.focus_window?.get_title() ?? 'no window'" 2>/dev/null || echo "?"; }
  d_shot() { gnome_shot "$1" 0; }
  d_menu_shot() {
    local xy
    read -r -a xy <<<"$(gnome_indicator)"
    gnome_click "${xy[0]}" "${xy[1]}" 3
    gnome_shot "$1"
    gnome_close_menus
  }
  /usr/bin/python3 "$helpers/session_manager.py" >"$home/session-manager.log" 2>&1 &
  other_session_pids=($!)
  /usr/bin/python3 "$helpers/logind.py" >"$home/logind.log" 2>&1 &
  logind_pid=$!
  other_session_pids+=("$logind_pid")
  # A sleep locks the screen by default; the tries go on after it.
  gsettings set org.gnome.desktop.screensaver lock-enabled false
  launch_tries_app "$home" "${gnome_env[@]}"
  wait_for 60 app_says "$home" "Status menu: full"
  wait_for 30 gnome_indicator
  export GDK_BACKEND=wayland DISPLAY="$gnome_display" WAYLAND_DISPLAY=wayland-0
  run_tries "$home"
  gnome_down "$home"
  kill "${other_session_pids[@]}" 2>/dev/null || true
}

# --- KDE Plasma on X11 --------------------------------------------------------------------------

kde_tries() {
  local look=$1 home=$2
  desktop_name="plasma x11"
  kde_up "$@" || return 1
  # The session manager serves org.freedesktop.ScreenSaver (its idle time) in a Plasma session.
  ksmserver >"$home/ksmserver.log" 2>&1 </dev/null &
  wait_for 30 gdbus introspect --session --dest org.freedesktop.ScreenSaver --object-path /org/freedesktop/ScreenSaver \
    || log "no org.freedesktop.ScreenSaver from ksmserver"
  d_input() { xdotool mousemove_relative -- "${step:=3}" 0; step=$((-step)); }
  d_keys() { xdotool key --delay 100 "$@"; }
  d_dnd() {
    if [[ $1 == on ]]; then
      /usr/bin/python3 "$helpers/inhibit.py" >"$home/inhibit.out" 2>&1 &
      inhibit_pid=$!
      wait_for 5 test -s "$home/inhibit.out"
    else
      kill "$inhibit_pid" 2>/dev/null || true
    fi
  }
  d_film() {
    if [[ $1 == on ]]; then
      /usr/bin/python3 "$helpers/film.py" >"$home/film.out" 2>&1 &
      film_pid=$!
    else
      kill "$film_pid" 2>/dev/null || true
    fi
  }
  # No logind here: the machine's sleep shows as the wall clock alone moving on.
  d_sleep() { :; }
  d_wake() { :; }
  d_focus() { xdotool getwindowfocus getwindowname 2>/dev/null || echo "no window"; }
  d_shot() { kde_shot "$1" 0; }
  d_menu_shot() {
    kde_click "$icon_x" "$icon_y" 3
    kde_shot "$1" 2
    xdotool key Escape
  }
  launch_tries_app "$home" "${kde_env[@]}"
  kde_find_icon "$home"
  export GDK_BACKEND=x11
  run_tries "$home"
  menu click "Quit" || true
  sleep 1
  kill "${other_pids[@]}" "$app_pid" 2>/dev/null || true
}
