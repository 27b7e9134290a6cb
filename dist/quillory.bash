# Bash completion of quillory: its subcommands, their options, and the values they take. The keys
# of --fields are asked of the program itself (the header of a one-day CSV), so they never drift.

_quillory_words() {
    local IFS=$'\n'
    COMPREPLY=($(compgen -W "$1" -- "$2"))
}

_quillory() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    if ((COMP_CWORD == 1)); then
        _quillory_words $'facts\nbetween\nadd\nweekdays\nholidays\nzone\ntime-diff\n--help\n--version' "$cur"
        return
    fi

    local subcommand=${COMP_WORDS[1]}
    local options=$'--format\n--locale\n--text\n--csv\n--json\n--help\n--version'
    case $subcommand in
        facts) options+=$'\n--json-lines\n--from\n--to\n--fields' ;;
        add) options+=$'\n--years\n--months\n--days\n--hours\n--minutes\n--seconds\n--working-days\n--preset\n--holidays' ;;
        between) options+=$'\n--working-days\n--include-end-date\n--preset\n--holidays' ;;
        holidays) options+=$'\n--ics\n--preset\n--holidays' ;;
        weekdays | zone | time-diff) ;;
        *) return ;;
    esac

    case $prev in
        --format)
            _quillory_words $'0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10' "$cur"
            return
            ;;
        --locale)
            _quillory_words "$(locale -a 2>/dev/null | sed -n 's/^\([a-z][a-z]*_[A-Z][A-Z]*\).*/\1/p' | sort -u)" "$cur"
            return
            ;;
        --fields)
            local keys done=""
            keys=$("${COMP_WORDS[0]}" facts --from 2000-01-01 --to 2000-01-01 --csv 2>/dev/null | head -n 1 | tr -d '\r' | tr ',' '\n')
            [[ $cur == *,* ]] && done=${cur%,*},
            _quillory_words "$keys" "${cur##*,}"
            COMPREPLY=("${COMPREPLY[@]/#/$done}")
            compopt -o nospace 2>/dev/null
            return
            ;;
        --preset)
            _quillory_words $'us\nengland-wales\ngermany\nfrance' "$cur"
            return
            ;;
        --holidays)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.ics' -- "$cur") $(compgen -d -- "$cur"))
            return
            ;;
        --from | --to | --years | --months | --days | --hours | --minutes | --seconds)
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        _quillory_words "$options" "$cur"
        return
    fi

    # The place of the word among the arguments, options and their values left out.
    local i arguments=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --format | --locale | --from | --to | --fields | --years | --months | --days | --hours | --minutes | --seconds | --preset | --holidays) ((i++)) ;;
            -*) ;;
            *) ((arguments++)) ;;
        esac
    done
    case $subcommand:$arguments in
        weekdays:1) _quillory_words $'1st\n2nd\n3rd\n4th\n5th\nlast' "$cur" ;;
        weekdays:2) _quillory_words $'sunday\nmonday\ntuesday\nwednesday\nthursday\nfriday\nsaturday' "$cur" ;;
        facts:* | zone:* | add:* | between:*)
            _quillory_words $'today\ntomorrow\nyesterday\nnow\nnext\nlast\nthis\neaster' "$cur"
            ;;
    esac
}

complete -F _quillory quillory
