CREATE TABLE tabDIYTable7 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F140 varchar(30) NULL,
	F141 nvarchar(100) NULL,
	F142 nvarchar(50) NULL,
	F143 nvarchar(50) NULL,
	F144 nvarchar(50) NULL,
	F145 nvarchar(20) NULL,
	F146 varchar(20) NULL,
	F147 varchar(30) NULL,
	F148 nvarchar(200) NULL,
	F149 nvarchar(100) NULL,
	F150 varchar(30) NULL,
	F151 varchar(30) NULL,
	F152 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable7_ID on tabDIYTable7(ID,iOrd)
