# Sourced by the runners. `pick_free_port` puts into `port` a port of 127.0.0.1 that nothing listens on, and keeps
# it from other runs, in any build folder, as long as the shell and its children live. The system hands out none
# below 32768.
pick_free_port() {
    while true; do
        port=$((20000 + RANDOM % 7000))
        exec {port_lock}>"${TMPDIR:-/tmp}/vanteris-$UID-port-$((port % 100)).lock"
        flock --nonblock "$port_lock" && ! (: <>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        exec {port_lock}>&-
    done
}
