# Bash completion of quillory: its subcommands, their options, and the values they take. The
# block of tables below is written from the program's own tables by its documentation test
# (QUILLORY_UPDATE_DOCS=1 ./build/tests/cli/test_cli_documentation), which fails while the block
# differs from them; the keys of --fields are asked of the program itself.

# BEGIN tables
_quillory_subcommands=$'facts\nbetween\nadd\nweekdays\nholidays\nzone\ntime-diff\nconvert\ncountries\ncalendars'
declare -gA _quillory_options=(
    [facts]=$'--format\n--locale\n--text\n--csv\n--json\n--json-lines\n--from\n--to\n--fields\n--list-fields\n--display\n--help\n--version'
    [between]=$'--format\n--locale\n--text\n--csv\n--json\n--json-lines\n--fields\n--display\n--working-days\n--include-end-date\n--preset\n--holidays\n--country\n--types\n--lang\n--help\n--version'
    [add]=$'--format\n--locale\n--text\n--csv\n--json\n--json-lines\n--fields\n--display\n--years\n--months\n--days\n--hours\n--minutes\n--seconds\n--working-days\n--preset\n--holidays\n--country\n--types\n--lang\n--help\n--version'
    [weekdays]=$'--format\n--locale\n--text\n--csv\n--json\n--display\n--help\n--version'
    [holidays]=$'--format\n--locale\n--text\n--csv\n--json\n--ics\n--preset\n--holidays\n--country\n--types\n--lang\n--help\n--version'
    [zone]=$'--format\n--locale\n--text\n--csv\n--json\n--changes\n--later\n--help\n--version'
    [time-diff]=$'--format\n--locale\n--text\n--csv\n--json\n--help\n--version'
    [convert]=$'--format\n--locale\n--text\n--csv\n--json\n--json-lines\n--from\n--to\n--later\n--help\n--version'
    [countries]=$'--format\n--locale\n--text\n--csv\n--json\n--regions\n--lang\n--help\n--version'
    [calendars]=$'--format\n--locale\n--text\n--csv\n--json\n--calendar\n--in\n--leap-month\n--era\n--help\n--version'
)
declare -gA _quillory_value_options=(
    [facts]=$'--format\n--locale\n--from\n--to\n--fields'
    [between]=$'--format\n--locale\n--fields\n--preset\n--holidays\n--country\n--types\n--lang'
    [add]=$'--format\n--locale\n--fields\n--years\n--months\n--days\n--hours\n--minutes\n--seconds\n--working-days\n--preset\n--holidays\n--country\n--types\n--lang'
    [weekdays]=$'--format\n--locale'
    [holidays]=$'--format\n--locale\n--preset\n--holidays\n--country\n--types\n--lang'
    [zone]=$'--format\n--locale\n--changes'
    [time-diff]=$'--format\n--locale'
    [convert]=$'--format\n--locale\n--from\n--to'
    [countries]=$'--format\n--locale\n--regions\n--lang'
    [calendars]=$'--format\n--locale\n--calendar\n--in\n--era'
)
declare -gA _quillory_values=(
    [--calendar]=$'julian\nhebrew\nislamic-civil\nislamic-umalqura\nislamic-tbla\npersian\nchinese\ndangi\ncoptic\nethiopic\nindian\nbuddhist\njapanese\nroc'
    [--format]=$'0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10'
    [--in]=$'julian\nhebrew\nislamic-civil\nislamic-umalqura\nislamic-tbla\npersian\nchinese\ndangi\ncoptic\nethiopic\nindian\nbuddhist\njapanese\nroc'
    [--preset]=$'us\nengland-wales\ngermany\nfrance'
)
# END tables

_quillory_words() {
    local IFS=$'\n'
    COMPREPLY=($(compgen -W "$1" -- "$2"))
}

# The zone names of the system's tzdata: the zones and links of tzdata.zi.
_quillory_zones() {
    local zi=${TZDIR:-/usr/share/zoneinfo}/tzdata.zi
    [[ -r $zi ]] || return
    _quillory_words "$(awk '$1 == "Z" { print $2 } $1 == "L" { print $3 }' "$zi" | sort -u)" "$1"
}

# Whether option $2 of subcommand $1 is followed by a value.
_quillory_takes_value() {
    [[ $'\n'${_quillory_value_options[$1]}$'\n' == *$'\n'$2$'\n'* ]]
}

_quillory() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    if ((COMP_CWORD == 1)); then
        _quillory_words "$_quillory_subcommands"$'\n--help\n--version' "$cur"
        return
    fi

    local subcommand=${COMP_WORDS[1]}
    [[ -n ${_quillory_options[$subcommand]+set} ]] || return

    if [[ -n ${_quillory_values[$prev]+set} ]]; then
        _quillory_words "${_quillory_values[$prev]}" "$cur"
        return
    fi
    case $prev in
        --locale)
            _quillory_words "$(locale -a 2>/dev/null | sed -n 's/^\([a-z][a-z]*_[A-Z][A-Z]*\).*/\1/p' | sort -u)" "$cur"
            return
            ;;
        --fields)
            local keys done=""
            keys=$("${COMP_WORDS[0]}" facts --list-fields --csv 2>/dev/null | tail -n +2 | tr -d '\r' | cut -d , -f 1)
            [[ $cur == *,* ]] && done=${cur%,*},
            _quillory_words "$keys" "${cur##*,}"
            COMPREPLY=("${COMPREPLY[@]/#/$done}")
            compopt -o nospace 2>/dev/null
            return
            ;;
        --from | --to)
            # convert's zones; facts' --from and --to are dates.
            [[ $subcommand == convert ]] && _quillory_zones "$cur"
            return
            ;;
        --holidays)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.ics' -- "$cur") $(compgen -d -- "$cur"))
            return
            ;;
    esac
    # Any other value (a date, a number) is the user's to type.
    _quillory_takes_value "$subcommand" "$prev" && return

    if [[ $cur == -* ]]; then
        _quillory_words "${_quillory_options[$subcommand]}" "$cur"
        return
    fi

    # The place of the word among the arguments, options and their values left out.
    local i arguments=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        if _quillory_takes_value "$subcommand" "${COMP_WORDS[i]}"; then
            ((i++))
        elif [[ ${COMP_WORDS[i]} != -* ]]; then
            ((arguments++))
        fi
    done
    case $subcommand:$arguments in
        weekdays:1) _quillory_words $'1st\n2nd\n3rd\n4th\n5th\nlast' "$cur" ;;
        weekdays:2) _quillory_words $'sunday\nmonday\ntuesday\nwednesday\nthursday\nfriday\nsaturday' "$cur" ;;
        zone:0)
            # A zone first, or the local zone's date.
            _quillory_zones "$cur"
            COMPREPLY+=($(compgen -W $'today\ntomorrow\nyesterday\nnow' -- "$cur"))
            ;;
        convert:0) _quillory_words $'now\ntoday\ntomorrow\n-' "$cur" ;;
        convert:*) _quillory_zones "$cur" ;;  # the zones after --to's first
        facts:* | zone:* | add:* | between:*)
            _quillory_words $'today\ntomorrow\nyesterday\nnow\nnext\nlast\nthis\neaster' "$cur"
            ;;
    esac
}

complete -F _quillory quillory
