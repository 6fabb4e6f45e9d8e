# The closing printout of one service order, one row per part line of IMPEOS2_IMPEOS2
# (one row without part columns for an order without parts).
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=86
field NOME x=0 y=0 w=130 h=6 size=12 bold
field FONE x=0 y=6 w=130 h=4
field END x=0 y=10 w=130 h=4
field CIDADE x=0 y=14 w=130 h=4
field TT x=130 y=0 w=60 h=6 size=12 bold align=right
field CODIGO x=130 y=6 w=60 h=6 size=12 bold align=right
line x=0 y=19 w=190 h=0 pen=0.3
text "Cliente:" x=0 y=21 w=22 h=4 bold
field O1 x=23 y=21 w=110 h=4
text "Abertura:" x=135 y=21 w=20 h=4 bold
field O2 x=156 y=21 w=34 h=4
text "Endereço:" x=0 y=26 w=22 h=4 bold
field O6 x=23 y=26 w=110 h=4
field O7 x=135 y=26 w=55 h=4
text "Cidade:" x=0 y=31 w=22 h=4 bold
field O19 x=23 y=31 w=60 h=4
field O20 x=84 y=31 w=10 h=4
text "Telefone:" x=95 y=31 w=20 h=4 bold
field O4 x=116 y=31 w=40 h=4
field O3 x=157 y=31 w=33 h=4
text "Equipamento:" x=0 y=37 w=25 h=4 bold
field O13 x=26 y=37 w=50 h=4
text "Marca:" x=77 y=37 w=14 h=4 bold
field O14 x=92 y=37 w=35 h=4
text "Série:" x=128 y=37 w=14 h=4 bold
field O15 x=143 y=37 w=47 h=4
text "Modelo:" x=0 y=42 w=25 h=4 bold
field XT1 x=26 y=42 w=60 h=4
text "Acessórios:" x=87 y=42 w=22 h=4 bold
field O22 x=110 y=42 w=80 h=4
text "Problema:" x=0 y=47 w=25 h=4 bold
field O16 x=26 y=47 w=164 h=8
text "Serviço:" x=0 y=56 w=25 h=4 bold
field T5 x=26 y=56 w=164 h=16
text "Técnico:" x=0 y=73 w=25 h=4 bold
field T3 x=26 y=73 w=60 h=4
text "Posição:" x=87 y=73 w=18 h=4 bold
field T4 x=106 y=73 w=40 h=4
text "Fechamento:" x=0 y=78 w=25 h=4 bold
field DI x=26 y=78 w=25 h=4
text "Garantia até:" x=55 y=78 w=25 h=4 bold
field T16 x=81 y=78 w=25 h=4
text "Retirada:" x=110 y=78 w=20 h=4 bold
field DF x=131 y=78 w=25 h=4
text "QUANT" x=0 y=82 w=15 h=4 bold
text "CÓDIGO" x=16 y=82 w=20 h=4 bold
text "DESCRIÇÃO" x=37 y=82 w=90 h=4 bold
text "UN." x=128 y=82 w=12 h=4 bold
text "VLR.UNIT." x=141 y=82 w=24 h=4 bold align=right
text "SUB.TOTAL" x=166 y=82 w=24 h=4 bold align=right

detail height=5
field T6 x=0 y=0 w=15 h=5 title="Quant."
field T7 x=16 y=0 w=20 h=5 title="Código"
field T8 x=37 y=0 w=90 h=5 title="Descrição"
field T9 x=128 y=0 w=12 h=5 title="Un."
field T11 x=141 y=0 w=24 h=5 align=right title="Vlr.unit."
field T12 x=166 y=0 w=24 h=5 align=right title="Sub.total"

reportFooter height=40
line x=0 y=1 w=190 h=0 pen=0.3
text "Peças:" x=120 y=2 w=40 h=4 bold
field T25 x=161 y=2 w=29 h=4 align=right
text "Mão de obra:" x=120 y=7 w=40 h=4 bold
field T13 x=161 y=7 w=29 h=4 align=right
field desconto x=80 y=12 w=80 h=4 bold
field T14 x=161 y=12 w=29 h=4 align=right
text "Total da O.S.:" x=120 y=17 w=40 h=4 bold
field T15 x=161 y=17 w=29 h=4 align=right bold
text "Pagamento:" x=0 y=2 w=22 h=4 bold
field T18 x=23 y=2 w=60 h=4
text "Observação:" x=0 y=7 w=22 h=4 bold
field T19 x=23 y=7 w=90 h=4
field A1 x=0 y=24 w=190 h=14 size=7
