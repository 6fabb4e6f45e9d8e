# Summary of the documents of a period: one row per date, type, supplier and total.
# Named values: DI, DF.
caption "Resumo da Movimentação"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "MOVIMENTO RESUMIDO GERAL - {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "DATA" x=0 y=11 w=22 h=4 bold
text "TIPO" x=23 y=11 w=22 h=4 bold
text "FORNECEDOR" x=46 y=11 w=110 h=4 bold
text "TOTAL" x=157 y=11 w=32 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field END x=0 y=0 w=22 h=5 title="Data"
field UF x=23 y=0 w=22 h=5 title="Tipo"
field NOME x=46 y=0 w=110 h=5 title="Fornecedor"
field T1 x=157 y=0 w=32 h=5 format=money align=right title="Total"

reportFooter height=7
sum T1 x=157 y=1 w=33 h=5 bold align=right
