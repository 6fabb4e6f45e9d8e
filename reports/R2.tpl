# Summary list of the customers of one salesperson, city, type or region, or classification.
# Rows: NOME name, APELIDO CNPJ, FONE first phone, CIDADE city, TIPO the chosen value,
# T its caption ("VENDEDOR: "), RUA the observations (salesperson list only).
# Named value: NOME the shop's name.
caption "Relação Resumida de Clientes"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=16
value NOME x=0 y=0 w=190 h=6 size=11 bold align=center
text "RELAÇÃO RESUMIDA DE CLIENTES" x=0 y=7 w=190 h=6 size=12 bold align=center

pageHeader height=7
text "NOME / RAZÃO SOCIAL" x=0 y=0 w=75 h=5 bold
text "CNPJ" x=76 y=0 w=35 h=5 bold
text "TELEFONE" x=112 y=0 w=35 h=5 bold
text "CIDADE" x=148 y=0 w=42 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

groupHeader field=TIPO height=8
text "{T}{TIPO}" x=0 y=1 w=190 h=5 size=9 bold

detail height=5
field NOME x=0 y=0 w=75 h=5 title="Nome"
field APELIDO x=76 y=0 w=35 h=5 title="CNPJ"
field FONE x=112 y=0 w=35 h=5 title="Telefone"
field CIDADE x=148 y=0 w=42 h=5 title="Cidade"

groupFooter field=TIPO height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL DE CLIENTES:" x=0 y=2 w=35 h=5 bold
count x=36 y=2 w=20 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
