# Summary list of every customer.
# Rows: NOME name, APELIDO nickname, FONE first phone, CIDADE city, EMPRESA the shop's name stored with the customer.
caption "Relação Resumida de Clientes"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=10
text "RELAÇÃO RESUMIDA DE CLIENTES" x=0 y=0 w=190 h=6 size=12 bold align=center

pageHeader height=7
text "NOME / RAZÃO SOCIAL" x=0 y=0 w=70 h=5 bold
text "APELIDO / NOME FANTASIA" x=71 y=0 w=50 h=5 bold
text "TELEFONE" x=122 y=0 w=28 h=5 bold
text "CIDADE" x=151 y=0 w=39 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field NOME x=0 y=0 w=70 h=5 title="Nome"
field APELIDO x=71 y=0 w=50 h=5 title="Apelido"
field FONE x=122 y=0 w=28 h=5 title="Telefone"
field CIDADE x=151 y=0 w=39 h=5 title="Cidade"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL DE CLIENTES:" x=0 y=2 w=35 h=5 bold
count x=36 y=2 w=20 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
