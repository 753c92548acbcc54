#!/usr/bin/env bash
# Checks what the compiler does not: the layers point one way, our own names are English, and every
# source file is formatted with the project's .clang-format. Prints each offence and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0

# layer: the include prefixes that a folder must never use.
forbid() {
    local folder=$1; shift
    for prefix in "$@"; do
        if grep -rnE "#include +\"$prefix/" "$folder" --include='*.h' --include='*.cpp'; then
            echo "check-tree: $folder must not include $prefix/ headers" >&2
            fail=1
        fi
    done
}
forbid src/core ui demo
forbid src/xls ui core demo
forbid src/demo ui
forbid tools ui
# The main window consumes the subsystems' windows; none of them reaches back into it.
for folder in src/ui/common src/ui/shell src/ui/config src/ui/monitor src/ui/reports src/ui/users; do
    forbid "$folder" ui/main
done

# includes name a header from an include root ("core/db/Query.h", "ShellFixture.h"), never by
# climbing out of the including file's folder.
if grep -rnE '#include +"\.\./' src tools tests bench --include='*.h' --include='*.cpp'; then
    echo "check-tree: include from an include root, not with ../" >&2
    fail=1
fi

# names: the system's operations start with a capital (CarregarHistorial); a method of our own is
# English, so a lower-case Portuguese verb before a parenthesis is one that slipped through.
verbs='criar|ligar|mostrar|preencher|gravar|carregar|abrir|fechar|actualizar|atualizar|apagar|remover|inserir'
verbs+='|validar|obter|definir|limpar|escrever|ler|calcular|verificar|procurar|guardar|enviar|seleccionar'
verbs+='|selecionar|mudar|alterar|editar|iniciar|terminar|perguntar|adicionar|avancar|construir|contar'
if grep -rnE "\b($verbs)[A-Z][A-Za-z0-9_]*[[:space:]]*\(" src tools tests bench --include='*.h' --include='*.cpp'; then
    echo "check-tree: methods of our own are named in English (CONTRIBUTING.md, Names)" >&2
    fail=1
fi
# test files are named after what they test: XTest.cpp, not tst_X.cpp.
if git ls-files 'tests/*' | grep -E '/tst_[^/]*$'; then
    echo "check-tree: name test files XTest.cpp" >&2
    fail=1
fi

files=$(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror $files 2>/tmp/rondas-format.$$; then
    grep -E '^[^ ].*: (warning|error):' /tmp/rondas-format.$$ | cut -d: -f1 | sort -u |
        sed 's/^/check-tree: not formatted (clang-format -i): /' >&2
    fail=1
fi
rm -f /tmp/rondas-format.$$
exit $fail
