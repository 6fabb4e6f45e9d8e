# The closing printout of one service order, one row per part line of IMPEOS2_IMPEOS2
# (one row without part columns for an order without parts).
caption "Ordem de Serviço" number=CODIGO
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=110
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
text "Fantasia:" x=0 y=26 w=22 h=4 bold
field O17 x=23 y=26 w=110 h=4
text "Contato:" x=135 y=26 w=20 h=4 bold
field O3 x=156 y=26 w=34 h=4
text "Endereço:" x=0 y=31 w=22 h=4 bold
field O6 x=23 y=31 w=110 h=4
text "Bairro:" x=135 y=31 w=20 h=4 bold
field O7 x=156 y=31 w=34 h=4
text "Cidade:" x=0 y=36 w=22 h=4 bold
field O19 x=23 y=36 w=60 h=4
field O20 x=84 y=36 w=10 h=4
text "Telefone:" x=95 y=36 w=20 h=4 bold
field O4 x=116 y=36 w=35 h=4
text "Cel.:" x=152 y=36 w=10 h=4 bold
field O5 x=163 y=36 w=27 h=4
text "Atendimento:" x=0 y=41 w=22 h=4 bold
field O8 x=23 y=41 w=110 h=4
text "Bairro:" x=135 y=41 w=20 h=4 bold
field O9 x=156 y=41 w=34 h=4
text "Atendido por:" x=0 y=46 w=22 h=4 bold
field O10 x=23 y=46 w=60 h=4
text "Tipo:" x=95 y=46 w=20 h=4 bold
field O11 x=116 y=46 w=74 h=4
line x=0 y=51 w=190 h=0 pen=0.2
text "Equipamento:" x=0 y=53 w=25 h=4 bold
field O13 x=26 y=53 w=50 h=4
text "Marca:" x=77 y=53 w=14 h=4 bold
field O14 x=92 y=53 w=35 h=4
text "Série:" x=128 y=53 w=14 h=4 bold
field O15 x=143 y=53 w=47 h=4
text "Modelo:" x=0 y=58 w=25 h=4 bold
field XT1 x=26 y=58 w=60 h=4
text "Acessórios:" x=87 y=58 w=22 h=4 bold
field O22 x=110 y=58 w=80 h=4
text "Problema:" x=0 y=63 w=25 h=4 bold
field O16 x=26 y=63 w=164 h=8 wrap
text "Serviço:" x=0 y=72 w=25 h=4 bold
field T5 x=26 y=72 w=164 h=16 wrap
text "Técnico:" x=0 y=89 w=25 h=4 bold
field T3 x=26 y=89 w=50 h=4
text "Posição:" x=77 y=89 w=18 h=4 bold
field T4 x=96 y=89 w=40 h=4
text "Prazo:" x=137 y=89 w=14 h=4 bold
field T2 x=152 y=89 w=38 h=4
text "Fechamento:" x=0 y=94 w=25 h=4 bold
field DI x=26 y=94 w=25 h=4
text "Garantia até:" x=55 y=94 w=25 h=4 bold
field T16 x=81 y=94 w=25 h=4
text "Retirada:" x=110 y=94 w=20 h=4 bold
field DF x=131 y=94 w=25 h=4
text "Orçamento:" x=0 y=99 w=25 h=4 bold
field T1 x=26 y=99 w=25 h=4 format=money
text "Horas de serviço:" x=55 y=99 w=30 h=4 bold
field T17 x=86 y=99 w=20 h=4
text "QUANT" x=0 y=105 w=15 h=4 bold
text "CÓDIGO" x=16 y=105 w=20 h=4 bold
text "DESCRIÇÃO" x=37 y=105 w=90 h=4 bold
text "UN." x=128 y=105 w=12 h=4 bold
text "VLR.UNIT." x=141 y=105 w=24 h=4 bold align=right
text "SUB.TOTAL" x=166 y=105 w=24 h=4 bold align=right

detail height=5
field T6 x=0 y=0 w=15 h=5 title="Quant."
field T7 x=16 y=0 w=20 h=5 title="Código"
field T8 x=37 y=0 w=90 h=5 title="Descrição"
field T9 x=128 y=0 w=12 h=5 title="Un."
field T11 x=141 y=0 w=24 h=5 align=right title="Vlr.unit."
field T12 x=166 y=0 w=24 h=5 align=right title="Sub.total"

reportFooter height=52
line x=0 y=1 w=190 h=0 pen=0.3
text "Peças:" x=120 y=2 w=40 h=4 bold
field T25 x=161 y=2 w=29 h=4 align=right
text "Mão de obra:" x=120 y=7 w=40 h=4 bold
field T13 x=161 y=7 w=29 h=4 align=right
field adjustmentCaption x=120 y=12 w=40 h=4 bold
field T14 x=161 y=12 w=29 h=4 align=right
text "Total da O.S.:" x=120 y=17 w=40 h=4 bold
field T15 x=161 y=17 w=29 h=4 align=right bold
field desconto x=120 y=22 w=70 h=5 size=8 italic wrap
text "Pagamento:" x=0 y=2 w=22 h=4 bold
field T18 x=23 y=2 w=95 h=4
text "Observação:" x=0 y=7 w=22 h=4 bold
field T19 x=23 y=7 w=95 h=4
text "Serviços:" x=0 y=12 w=22 h=4 bold
field labourLines x=23 y=12 w=95 h=14 wrap
field A1 x=0 y=28 w=190 h=11 size=7 wrap
field A2 x=0 y=40 w=190 h=11 size=7 wrap
