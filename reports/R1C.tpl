# Summary list of every customer with contact, address, district and CNPJ.
# Rows: NOME name, APELIDO contact, FONE first phone, CIDADE city, TIPO district,
# T CNPJ, RUA street and number.
caption "Relação Resumida de Clientes"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

reportHeader height=10
text "RELAÇÃO RESUMIDA DE CLIENTES" x=0 y=0 w=277 h=6 size=12 bold align=center

pageHeader height=7
text "NOME / RAZÃO SOCIAL" x=0 y=0 w=60 h=5 bold
text "CONTATO" x=61 y=0 w=32 h=5 bold
text "TELEFONE" x=94 y=0 w=25 h=5 bold
text "ENDEREÇO" x=120 y=0 w=55 h=5 bold
text "BAIRRO" x=176 y=0 w=30 h=5 bold
text "CIDADE" x=207 y=0 w=35 h=5 bold
text "CNPJ" x=243 y=0 w=34 h=5 bold
line x=0 y=6 w=277 h=0 pen=0.3

detail height=5
field NOME x=0 y=0 w=60 h=5 title="Nome"
field APELIDO x=61 y=0 w=32 h=5 title="Contato"
field FONE x=94 y=0 w=25 h=5 title="Telefone"
field RUA x=120 y=0 w=55 h=5 title="Endereço"
field TIPO x=176 y=0 w=30 h=5 title="Bairro"
field CIDADE x=207 y=0 w=35 h=5 title="Cidade"
field T x=243 y=0 w=34 h=5 title="CNPJ"

reportFooter height=8
line x=0 y=1 w=277 h=0 pen=0.3
text "TOTAL DE CLIENTES:" x=0 y=2 w=35 h=5 bold
count x=36 y=2 w=20 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=207 y=1 w=70 h=4 align=right
