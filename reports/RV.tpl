# Visit list: the customers of one salesperson, or those to contact on one return date.
# Rows: NOME name, APELIDO nickname, FONE first phone, CIDADE city, TIPO the salesperson
# or "POR DATA DE RETORNO", T "VENDEDOR: ", DR return date, RUA street and number, BAIRRO district.
caption "Lista de Visitas"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

reportHeader height=10
text "LISTA DE VISITAS" x=0 y=0 w=277 h=6 size=12 bold align=center

pageHeader height=7
text "NOME / RAZÃO SOCIAL" x=0 y=0 w=60 h=5 bold
text "APELIDO" x=61 y=0 w=35 h=5 bold
text "TELEFONE" x=97 y=0 w=25 h=5 bold
text "ENDEREÇO" x=123 y=0 w=55 h=5 bold
text "BAIRRO" x=179 y=0 w=30 h=5 bold
text "CIDADE" x=210 y=0 w=35 h=5 bold
text "RETORNO" x=246 y=0 w=18 h=5 bold
text "VISITA" x=265 y=0 w=12 h=5 bold
line x=0 y=6 w=277 h=0 pen=0.3

groupHeader field=TIPO height=8
text "{T}{TIPO}" x=0 y=1 w=277 h=5 size=9 bold

detail height=6
field NOME x=0 y=0 w=60 h=5 title="Nome"
field APELIDO x=61 y=0 w=35 h=5 title="Apelido"
field FONE x=97 y=0 w=25 h=5 title="Telefone"
field RUA x=123 y=0 w=55 h=5 title="Endereço"
field BAIRRO x=179 y=0 w=30 h=5 title="Bairro"
field CIDADE x=210 y=0 w=35 h=5 title="Cidade"
field DR x=246 y=0 w=18 h=5 title="Retorno"
box x=267 y=0.5 w=4 h=4 pen=0.2

groupFooter field=TIPO height=8
line x=0 y=1 w=277 h=0 pen=0.3
text "TOTAL DE CLIENTES:" x=0 y=2 w=35 h=5 bold
count x=36 y=2 w=20 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=207 y=1 w=70 h=4 align=right
